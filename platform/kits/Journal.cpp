/*
 * Appends one JSON object per event; the stream is opened for each call and closed on return, so
 * no event lingers in its buffer.
 */
#include "kits/Journal.h"

#include <cmath>
#include <fstream>
#include <locale>

#include "base/Files.h"
#include "base/Json.h"
#include "base/WallClock.h"

namespace kits {
namespace {

// Enough for whole numbers of up to 15 digits; the stream's default of 6 would write 1234567 as
// 1.23457e+06.
constexpr int kSignificantDigits = 15;

std::string journalPath;

}  // namespace

void setJournalFolder(const std::string& folder) {
    journalPath = base::withTrailingSlash(folder) + "KitEvents.jsonl";
}

void appendToJournal(std::string_view event, std::initializer_list<JournalField> fields) {
    std::ofstream journal(journalPath, std::ios::app);
    // Keeps a global locale from putting grouping marks or a decimal comma into the numbers.
    journal.imbue(std::locale::classic());
    journal.precision(kSignificantDigits);
    journal << R"({"timeMs":)" << base::wallClockMs() << R"(,"event":")" << event << '"';
    for (const auto& [name, value] : fields) {
        journal << ",\"" << name << "\":";
        if (const auto* number = std::get_if<double>(&value)) {
            // JSON has no form for infinity or NaN.
            journal << (std::isfinite(*number) ? *number : 0);
        } else {
            journal << '"' << base::escapeJson(std::get<std::string_view>(value)) << '"';
        }
    }
    journal << "}\n";
}

}  // namespace kits
