#include <GLES2/gl2.h>
#include <rapidjson/document.h>

#include <array>
#include <limits>
#include <numeric>
#include <random>

#include "bench/support/CountedWork.h"
#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "core/Preference.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureStalls.h"
#include "engine/render/Renderer.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "play/MusicPlayer.h"
#include "play/PlayClock.h"
#include "support/ChartText.h"
#include "support/Fingers.h"
#include "support/Logins.h"
#include "support/platform/OggFixture.h"
#include "support/steps/HubSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"

using support::kFrameSeconds;

namespace {

constexpr PlayField kField{engine::kDefaultDesignSize};
constexpr int kRounds = 3;

/// Eight notes a second: taps, taps on flowers and flicks, on alternating sides.
std::string evenChart(int noteCount) {
    std::vector<support::ChartEvent> events;
    for (int index = 0; index < noteCount; ++index) {
        events.push_back({.beat = 8 + index / 4.0,
                          .operation = index % 3 == 2 ? EOperation_FastSlide : EOperation_Click,
                          .side = index % 2,
                          .flower = index % 3 == 1 ? EOperationFlowerBorn_Circle : EOperationFlowerBorn_None,
                          .position = {index % 5 * 0.3 - 0.6, index % 7 * 0.2 - 0.6}});
    }
    return support::chartText(events);
}

/// The real game with a new player, who wears the default sets.
class Game : public support::GameDriver {
public:
    Game() { support::logInAsNewPlayer(*this); }

    /// The chart with the most notes a second.
    int densestChart() {
        std::pair<double, int> densest;
        for (const auto& [id, music] : *game().getGameCache()->getMusicCache()->getAllMusics()) {
            for (const model::Scheme& scheme : music.getSchemes()) {
                const std::string path = documentDir() + "MusicGameData/" + scheme.getTag() + ".json";
                const Chart chart(ChartSheet::read(engine::FileUtils::getInstance().readText(path)), kField);
                const double lengthMs = chart.notes(EOperationSide_Left).back()->m_fTimeInMs;
                densest = std::max(densest, {chart.noteCount() / lengthMs, scheme.getId()});
            }
        }
        return densest.second;
    }

    void begin(int schemeId) {
        support::openFreePlay(*this, schemeId);
        support::startSong(*this);
        _fingers.emplace(support::musicPlayer());
    }

    /// The game thread's part of a frame: the touches and the step. The mixer has a thread of its own.
    void playFrame() {
        _fingers->play(kFrameSeconds);
        engine::Director::getInstance().step(kFrameSeconds);
    }

    /// Plays up to that share of the song, and lowers each frame's entry to what the frame took this time.
    void timeFrames(int schemeId, float untilPercent, std::vector<double>& bestMs) {
        begin(schemeId);
        for (std::size_t frame = 0; support::musicPlayer().getCurrentTimeInPercent() < untilPercent; ++frame) {
            const double startMs = bench::threadCpuMs();
            playFrame();
            const double tookMs = bench::threadCpuMs() - startMs;
            bestMs.resize(std::max(bestMs.size(), frame + 1), tookMs);
            bestMs[frame] = std::min(bestMs[frame], tookMs);
        }
    }

private:
    std::optional<support::Fingers> _fingers;
};

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

SORVANE_BENCH(PlayFrameWork) {
    Game game;
    const int densest = game.densestChart();
    std::vector<double> frameMs;
    for (int round = 0; round < kRounds; ++round) {
        game.timeFrames(densest, 99, frameMs);
    }
    std::sort(frameMs.begin(), frameMs.end());
    bench::note("a frame of the densest chart, not drawn, on average", mean(frameMs), "ms");
    bench::atMost("at the 99th percentile", frameMs[frameMs.size() * 99 / 100], 0.5, "ms");
}

SORVANE_BENCH(PlayChartLength) {
    constexpr int kChartId = 11;
    // The short chart lasts longer than this.
    constexpr float kPlayedPercent = 30;
    const std::array noteCounts{500, 20'000};
    // A frame's work is tens of microseconds, too little for time on a shared processor to tell apart to a tenth, so
    // the game thread's instructions in the frames are counted. A play's frames differ by a fraction of a percent from
    // one play of a chart to the next, so each chart is played once.
    const auto tallies = bench::countWork("PlayChartLength", [&](bench::WorkCounter& counter) {
        const std::array charts{evenChart(noteCounts[0]), evenChart(noteCounts[1])};
        Game game;
        for (const int chart : {0, 1}) {
            game.documents().write("MusicGameData/firefly_waltz_1.json", charts[chart]);
            game.begin(kChartId);
            while (support::musicPlayer().getCurrentTimeInPercent() < kPlayedPercent) {
                counter.count([&] { game.playFrame(); });
            }
            counter.tally(chart == 0 ? "500 notes" : "20,000 notes");
        }
    });
    for (const bench::WorkTally& tally : tallies) {
        bench::note("a frame's work with " + tally.name, tally.perStretch() / 1000, "thousand instructions");
    }
    const double ratio = tallies.at(1).perStretch() / tallies.at(0).perStretch();
    bench::atMost("a frame's work with 20,000 notes and with 500 differs by", std::abs(ratio - 1) * 100, 10, "%");
}

SORVANE_BENCH(PlayDrawnFrame) {
    constexpr int kFramesBetweenCounts = 15;
    Game game;
    const int densest = game.densestChart();
    const bench::ReferenceFrame reference;
    engine::Director& director = engine::Director::getInstance();
    for (const auto& [level, limit] :
         {std::pair(Preference::EffectLevel_Low, 2.0), {Preference::EffectLevel_High, 2.5}}) {
        game.game().getPreference()->setGameEffectLevel(level);
        game.begin(densest);
        // The frames of the shut cover, which the game would have drawn, make every picture ready.
        director.captureFrame();
        const MusicPlayer& player = support::musicPlayer();
        // A second into the fever, when the background has changed.
        const double measuredFromMs = player.chart().feverEvents().at(0)->m_fTimeInMs + 1000;
        std::optional<double> ratio;
        int mostCalls = 0;
        for (int frame = 0; player.getCurrentTimeInPercent() < 99; ++frame) {
            game.playFrame();
            if (frame % kFramesBetweenCounts == 0) {
                director.draw();
                mostCalls = std::max(mostCalls, director.getRenderer().getStatistics().drawCalls);
            }
            if (!ratio && player.getCurrentTimeInMs() > measuredFromMs) {
                const auto wholeFrame = [&] {
                    game.playFrame();
                    director.draw();
                };
                ratio = reference.compare(wholeFrame).ratio();
            }
        }
        const std::string what = "at effect level " + std::to_string(level);
        bench::atMost("a whole frame in fever " + what, ratio.value(), limit, "x the reference frame");
        bench::atMost("the most draw calls " + what, mostCalls, 60, "calls");
    }
}

/// The slowest frame, drawn and finished, in the game thread's own time (`bench::onPurposeMs`), from the first of the
/// scene that leads into the play to the score scene, among those that show more than the shut cover alone; and the
/// most time that the game's thread stalled in one of them; each held against the reference frame drawn beside it.
/// `start` leads to the play through the menus, whose boxes are the screen tour's.
bench::FramesBeside slowestFramesOfAPlay(Game& game, const bench::ReferenceFrame& reference,
                                         const std::function<void()>& start) {
    bench::FramesBeside frames(reference);
    bool isCounting = false;
    engine::Director& director = engine::Director::getInstance();
    // The pictures of the scene that was left undrawn.
    director.draw();
    base::Stalls::takeLongestSeconds();
    game.setAroundFrame([&](const std::function<void()>& frame) {
        const SceneIds::EScene scene = game.scene()->getSceneModel();
        isCounting = (isCounting || scene == RScene::EScene_Loading || scene == RScene::EScene_GamePlay) &&
                     scene != RScene::EScene_ScoreMark;
        const double startMs = bench::onPurposeMs();
        frame();
        const bool showsMore = director.getRunningScene()->isDrawnWhole();
        director.draw();
        glFinish();
        const double tookMs = bench::onPurposeMs() - startMs;
        frames.add(isCounting && showsMore, tookMs / 1000, bench::takeLongestStall());
    });
    start();
    support::playRunPerfectly(game);
    game.setAroundFrame(nullptr);
    return frames;
}

SORVANE_BENCH(PlayWholeFrames) {
    constexpr int kLessonChapter = 1;
    constexpr int kLessonGate = 1;
    constexpr int kSchemeId = 11;
    Game game;
    game.game().getPreference()->setGameEffectLevel(Preference::EffectLevel_High);
    const bench::ReferenceFrame reference;
    const bench::FramesBeside lesson = slowestFramesOfAPlay(game, reference, [&] {
        support::openChapter(game, kLessonChapter);
        support::dismissGuide(game);
        support::selectGate(game, kLessonGate);
        support::startRun(game);
    });
    support::passScoreScene(game);
    const bench::FramesBeside song =
        slowestFramesOfAPlay(game, reference, [&] { support::startFreePlay(game, kSchemeId); });
    for (const auto& [what, frames] : {std::pair("a lesson", &lesson), {"a song", &song}}) {
        bench::note(std::string("the reference frame beside ") + what, frames->medianReferenceSeconds() * 1000,
                    "ms of the game thread's own time, the median");
        bench::atMost(std::string("the slowest frame of ") + what + " at effect level 2", frames->slowestRatio(), 1.5,
                      "x the reference frame");
        bench::atMost(std::string("the game thread's longest stall in a frame of ") + what + " at effect level 2",
                      frames->longestStallRatio(), 0.05, "x the reference frame");
    }
}

SORVANE_BENCH(ChartCompilation) {
    const std::string text = evenChart(20'000);
    double parseSeconds = std::numeric_limits<double>::max();
    double compileSeconds = parseSeconds;
    for (int round = 0; round < 5 * kRounds; ++round) {
        parseSeconds = std::min(parseSeconds, bench::bestCpuSeconds(1, [&] {
                                    rapidjson::Document document;
                                    bench::keep(document.Parse(text.c_str()).HasParseError());
                                }));
        compileSeconds =
            std::min(compileSeconds,
                     bench::bestCpuSeconds(1, [&] { bench::keep(Chart(ChartSheet::read(text), kField).noteCount()); }));
    }
    bench::atMost("reading and compiling 20,000 notes", compileSeconds / parseSeconds, 3, "x a bare parse");
}

SORVANE_BENCH(PlayClockDrift) {
    constexpr double kTrackSeconds = 180;
    const support::TemporaryFolder folder;
    audio::ManualOutput output;
    const auto sounds = SoundSystem::create(nullptr, nullptr);
    const auto track =
        sounds->loadMusic(support::writeTone(folder, "track.ogg", 440, kTrackSeconds + 1), audio::StreamStart::Decoded);
    PlayClock clock(*sounds, track, 0, 0);
    clock.start();

    std::mt19937 random(1);
    std::uniform_real_distribution<float> frameSeconds(0.004f, 0.05f);
    const auto gapAfterAFrame = [&] {
        const float seconds = frameSeconds(random);
        output.advance(seconds);
        clock.advance(seconds * 1000);
        return clock.nowMs() - track->getPlayPositionInMs();
    };
    const double firstGapMs = gapAfterAFrame();
    double driftMs = 0;
    while (clock.nowMs() < kTrackSeconds * 1000) {
        driftMs = std::max(driftMs, std::abs(gapAfterAFrame() - firstGapMs));
    }
    bench::atMost("drift between the clock and the mixer in 3 minutes of uneven frames", driftMs, 17, "ms");
}
