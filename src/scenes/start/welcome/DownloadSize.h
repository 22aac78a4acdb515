#pragma once

#include <algorithm>
#include <string>

#include "core/text/MultiLanguage.h"
#include "core/util/StrTool.h"

/// The size of an update, which decides the unit that all its amounts are written in.
class DownloadSize {
public:
    explicit DownloadSize(float totalKilobytes) : _total(std::max(totalKilobytes, kSmallest)) {}

    /// Has "$SIZE" in the place of the total.
    MultiLanguage::EDescriptionType announcement() const {
        if (_total <= kSmallest) {
            return MultiLanguage::EDescriptionType_SyncFilesByByte;
        }
        return _total < kMegabyte ? MultiLanguage::EDescriptionType_SyncFilesByKB
                                  : MultiLanguage::EDescriptionType_SyncFilesByMB;
    }

    std::string totalText() const { return format(_total); }
    /// "done/total". Empty when more has arrived than was announced.
    std::string progressText(float doneKilobytes) const {
        return doneKilobytes <= _total ? format(doneKilobytes) + "/" + totalText() : std::string();
    }
    float percent(float doneKilobytes) const { return doneKilobytes / _total * 100; }

private:
    static constexpr float kSmallest = 0.01F;
    static constexpr float kMegabyte = 1024;

    std::string format(float kilobytes) const {
        if (_total >= kMegabyte) {
            return StrTool::sprintf("%.2f", kilobytes / kMegabyte);
        }
        return _total > kSmallest ? StrTool::sprintf("%.1f", kilobytes) : StrTool::sprintf("%.2f", kilobytes);
    }

    float _total;
};
