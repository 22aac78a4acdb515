#include "support/Damage.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>

namespace support {
namespace {

namespace fs = std::filesystem;
using Random = std::mt19937;
using rapidjson::Value;

constexpr int kMostChangesInOneCopy = 3;
constexpr int kMostFlippedBytes = 8;

std::size_t below(Random& random, std::size_t end) {
    return std::uniform_int_distribution<std::size_t>(0, end - 1)(random);
}

/// The values below the root, depth first, and the containers that hold at least one.
struct Parts {
    std::vector<Value*> values;
    std::vector<Value*> containers;
};

void collect(Value& value, Parts& parts) {
    if (value.IsObject() && value.MemberCount() > 0) {
        parts.containers.push_back(&value);
        for (auto& member : value.GetObject()) {
            parts.values.push_back(&member.value);
            collect(member.value, parts);
        }
    } else if (value.IsArray() && !value.Empty()) {
        parts.containers.push_back(&value);
        for (Value& element : value.GetArray()) {
            parts.values.push_back(&element);
            collect(element, parts);
        }
    }
}

void removeOnePart(Value& container, Random& random) {
    if (container.IsObject()) {
        container.EraseMember(container.MemberBegin() +
                              static_cast<std::ptrdiff_t>(below(random, container.MemberCount())));
    } else {
        container.Erase(container.Begin() + static_cast<std::ptrdiff_t>(below(random, container.Size())));
    }
}

/// Another type, or a number at the edge of what a reader may expect.
void retype(Value& value, Random& random, rapidjson::Document::AllocatorType& allocator) {
    switch (below(random, 10)) {
        case 0:
            value.SetNull();
            break;
        case 1:
            value.SetBool(!value.IsTrue());
            break;
        case 2:
            value.SetInt(-1);
            break;
        case 3:
            value.SetInt(std::numeric_limits<int>::max());
            break;
        case 4:
            value.SetDouble(value.IsNumber() ? value.GetDouble() + 0.5 : 1e300);
            break;
        case 5:
            value.SetDouble(-1e300);
            break;
        case 6:
            value.SetString(value.IsString() ? "" : "7", allocator);
            break;
        case 7:
            value.SetString("../../outside", allocator);
            break;
        case 8:
            value.SetArray();
            break;
        default:
            value.SetObject();
            break;
    }
}

std::string textOf(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void addJsonCopies(const std::string& whole, Random& random, int count, std::vector<std::string>& copies) {
    if (rapidjson::Document probe; probe.Parse(whole.data(), whole.size()).HasParseError()) {
        return;
    }
    for (int copy = 0; copy < count; ++copy) {
        rapidjson::Document document;
        document.Parse(whole.data(), whole.size());
        const auto changes = 1 + below(random, kMostChangesInOneCopy);
        for (std::size_t change = 0; change < changes; ++change) {
            Parts parts;
            collect(document, parts);
            if (parts.values.empty()) {
                break;
            }
            if (copy % 2 == 0) {
                removeOnePart(*parts.containers[below(random, parts.containers.size())], random);
            } else {
                retype(*parts.values[below(random, parts.values.size())], random, document.GetAllocator());
            }
        }
        copies.push_back(textOf(document));
    }
}

}  // namespace

std::vector<std::string> damagedCopies(const std::string& whole, unsigned seed, int count) {
    Random random(seed);
    std::vector<std::string> copies;
    const int cuts = std::max(2, count / 8);
    for (int cut = 0; cut < cuts; ++cut) {
        copies.push_back(whole.substr(0, whole.size() * cut / cuts));
    }
    copies.push_back(whole.substr(0, whole.empty() ? 0 : whole.size() - 1));
    const int flipped = std::max(1, count / 4);
    for (int copy = 0; copy < flipped && !whole.empty(); ++copy) {
        std::string damaged = whole;
        for (auto flips = 1 + below(random, kMostFlippedBytes); flips > 0; --flips) {
            damaged[below(random, damaged.size())] ^= static_cast<char>(1U << below(random, 8));
        }
        copies.push_back(std::move(damaged));
    }
    addJsonCopies(whole, random, count - static_cast<int>(copies.size()), copies);
    return copies;
}

std::string withEveryNumberAs(const std::string& json, const char* member, int value) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    Parts parts;
    Value& changed = document[member];
    const Value id(changed["id"], document.GetAllocator());
    collect(changed, parts);
    for (Value* part : parts.values) {
        if (part->IsNumber()) {
            part->SetInt(value);
        }
    }
    changed["id"].CopyFrom(id, document.GetAllocator());
    return textOf(document);
}

std::set<std::string> pathsBelow(const std::string& folder) {
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        paths.insert(entry.path().lexically_relative(folder).string());
    }
    return paths;
}

}  // namespace support
