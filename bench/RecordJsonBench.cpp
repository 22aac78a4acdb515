/*
 * Writes a large list of songs to JSON once, then times two ways of reading that text: a bare
 * rapidjson parse and the full conversion to model records. The limit is on the ratio of the two.
 */
#include <rapidjson/document.h>

#include "bench/support/Figure.h"
#include "model/MusicRecords.h"
#include "net/json/RecordUtil.h"

namespace {

constexpr int kSongs = 5000;
constexpr int kChartsPerSong = 4;
constexpr int kRounds = 15;

// The values are given by position, so their order must follow the fields of the models.
model::Music songWithEveryField(int id) {
    const std::string tag = "moonlit_garden_" + std::to_string(id);
    const std::string created = "2024-03-01 12:00:00";
    std::vector<model::Scheme> charts;
    for (int difficulty = 0; difficulty < kChartsPerSong; ++difficulty) {
        // Ids stay unique across songs because `difficulty` is below `kChartsPerSong`: song 1 has
        // charts 4 to 7, song 2 has 8 to 11.
        charts.push_back({id * kChartsPerSong + difficulty,
                          tag + "_" + std::to_string(difficulty),
                          420,
                          7,
                          difficulty,
                          12345,
                          67,
                          1,
                          id,
                          "B",
                          created,
                          {100000, 200000, 300000, 400000, 500000}});
    }
    const std::vector<std::string> artists{"The Firefly Choir"};
    return {id,
            "Moonlit Garden",
            "A slow waltz for the hour when the flowers open.",
            tag,
            128,
            artists,
            artists,
            artists,
            artists,
            artists,
            artists,
            artists,
            95,
            false,
            12345,
            67,
            created,
            charts,
            "A"};
}

}  // namespace

SORVANE_BENCH(RecordJson) {
    std::vector<model::Music> songs;
    for (int id = 1; id <= kSongs; ++id) {
        songs.push_back(songWithEveryField(id));
    }
    const std::string text = RecordUtil::toJSON(songs);

    // The document is made inside the timed work, so its allocation and release count too. `Size`
    // needs an array at the root, which the list of songs gives.
    const double parseSeconds = bench::bestCpuSeconds(kRounds, [&] {
        rapidjson::Document document;
        bench::keep(document.Parse(text.c_str()).Size());
    });
    const double readSeconds =
        bench::bestCpuSeconds(kRounds, [&] { bench::keep(RecordUtil::fromJSON<std::vector<model::Music>>(text)); });
    bench::note("reading 5,000 songs", readSeconds * 1000, "ms");
    // If the bare parse takes 40 ms, reading may take up to 120 ms.
    bench::atMost("reading 5,000 songs", readSeconds / parseSeconds, 3, "x a bare parse");
}
