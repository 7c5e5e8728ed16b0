/*
 * Keeps dated copies of files, each file's copies in a group folder of its own, and drops the
 * oldest beyond a limit. A copy's name carries all that is known of it: KeepVersion writes the
 * time into the name, and ParseVersionName reads it back for sorting and listing. The layout is
 * thus shared by TimePart, kTimeLength and the positions in ParseVersionName and ListVersions,
 * which have to change together.
 */
#include "config/version_store.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_stamp.h"
#include "config/local_time.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/store_folder.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".txt";
// "YYYY-MM-DD_HH-MM-SS.mmm": the time part of a version's name.
constexpr std::size_t kTimeLength = 23;
// The readable part of a group's name is cut to this many characters.
constexpr std::size_t kReadableLength = 60;

TStoreFolder& Versions() {
    static TStoreFolder folder("versions");
    return folder;
}

std::string Padded(int value, int width = 2) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Each field is padded with zeros to a fixed width, largest unit first, so comparing two of these
// texts compares their times.
std::string TimePart(const LocalTime& t) {
    return Padded(t.year, 4) + "-" + Padded(t.month) + "-" + Padded(t.day) + "_" + Padded(t.hour) +
           "-" + Padded(t.minute) + "-" + Padded(t.second) + "." + Padded(t.millisecond, 3);
}

// The full path a file's group is named after: absolute, with links resolved, so that the
// editor and the tool given a relative path keep one file's versions together.
std::string CanonicalPath(const std::string& filePath) {
    std::error_code ec;
    // The weak form also takes a path whose last parts do not exist yet; should it fail, the path
    // is made absolute without resolving links.
    fs::path path = fs::weakly_canonical(ToFsPath(filePath), ec);
    if (ec) {
        path = fs::absolute(ToFsPath(filePath), ec).lexically_normal();
    }
    return FromFsPath(path);
}

std::string SafeName(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        // Works byte by byte, so a two-byte UTF-8 letter becomes "--". A dot is kept except at the
        // start, so the result never begins with one.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                           (c == '.' && !safe.empty());
        safe += plain ? c : '-';
    }
    return safe.substr(0, kReadableLength);
}

// A version's order: its time, then the number that set apart two kept in one millisecond.
struct TVersionName {
    std::string Name;
    std::string Time;
    long Number = 0;
};

bool ParseVersionName(const std::string& name, TVersionName& parsed) {
    if (name.size() < kTimeLength + kSuffix.size() ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return false;
    }
    const std::string time = name.substr(0, kTimeLength);
    for (std::size_t i = 0; i < time.size(); ++i) {
        // These six positions hold the separators. They are only required not to be digits; which
        // character stands there is not checked.
        const bool digitWanted = i != 4 && i != 7 && i != 10 && i != 13 && i != 16 && i != 19;
        if (digitWanted != (time[i] >= '0' && time[i] <= '9')) {
            return false;
        }
    }
    const std::string rest = name.substr(kTimeLength, name.size() - kTimeLength - kSuffix.size());
    long number = 0;
    if (!rest.empty()) {
        // What is left between the time and the suffix is nothing or "_" with one to five digits,
        // so the number is at most 99999 and stol cannot overflow.
        if (rest.size() < 2 || rest.size() > 6 || rest[0] != '_' ||
            !std::all_of(rest.begin() + 1, rest.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        number = std::stol(rest.substr(1));
    }
    // Set only on success; a name that is refused leaves parsed as it was.
    parsed = {name, time, number};
    return true;
}

// The group's versions, oldest first.
std::vector<TVersionName> VersionsIn(const fs::path& group) {
    std::vector<TVersionName> versions;
    std::error_code ec;
    for (fs::directory_iterator it(group, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        TVersionName parsed;
        if (it->is_regular_file(entryError) &&
            ParseVersionName(FromFsPath(it->path().filename()), parsed)) {
            versions.push_back(std::move(parsed));
        }
    }
    std::sort(versions.begin(), versions.end(), [](const TVersionName& a, const TVersionName& b) {
        // Numbers are compared as numbers, so "_10" comes after "_2", which a comparison of names
        // would reverse. A version without a number has 0 and comes first.
        return a.Time != b.Time ? a.Time < b.Time : a.Number < b.Number;
    });
    return versions;
}

fs::path GroupFolder(const std::string& filePath) {
    return ToFsPath(VersionsFolder()) / ToFsPath(VersionGroupName(filePath));
}

} // namespace

std::string VersionsFolder() {
    return Versions().Path();
}

void SetVersionsFolder(std::string folder) {
    Versions().Set(folder);
}

// Joins the last three parts of the path and a hash of the whole: "/x/a/b/pedals.txt" gives
// "a_b_pedals.txt_" and eight hex digits. The hash separates files whose readable parts agree or
// were cut. Lock files use this name too, so a change here loses track of kept versions and makes
// processes disagree on a lock.
std::string VersionGroupName(const std::string& filePath) {
    const fs::path path = ToFsPath(CanonicalPath(filePath));
    std::string readable;
    for (const fs::path& part : {path.parent_path().parent_path().filename(),
                                 path.parent_path().filename(), path.filename()}) {
        const std::string name = FromFsPath(part);
        if (!name.empty()) {
            readable += (readable.empty() ? "" : "_") + name;
        }
    }
    char hash[17];
    std::snprintf(
        hash, sizeof hash, "%08llx",
        static_cast<unsigned long long>(Fnv1a64(CanonicalPath(filePath)) & 0xffffffffULL));
    return SafeName(readable) + "_" + hash;
}

std::string KeepVersion(const std::string& filePath, std::string_view bytes) {
    const fs::path group = GroupFolder(filePath);
    MakeFolder(group);
    std::error_code ec;
    const std::string time = TimePart(LocalNow());
    fs::path target = group / ToFsPath(time + std::string(kSuffix));
    // The first version of a millisecond has no number and the next gets "_2", so no kept version
    // is overwritten by a second one of the same time.
    for (int number = 2; fs::exists(target, ec); ++number) {
        target = group / ToFsPath(time + "_" + std::to_string(number) + std::string(kSuffix));
    }
    ReplaceFileContent(FromFsPath(target), bytes);

    std::vector<TVersionName> versions = VersionsIn(group);
    // The list is oldest first, so the front goes: with 12 versions and a limit of 10, i is 0 and
    // 1. Adding on the left avoids an unsigned subtraction that would wrap when there are fewer
    // versions than the limit. A removal that fails is ignored.
    for (std::size_t i = 0; i + kMaxKeptVersions < versions.size(); ++i) {
        fs::remove(group / ToFsPath(versions[i].Name), ec);
    }
    return FromFsPath(target);
}

std::vector<TKeptVersion> ListVersions(const std::string& filePath) {
    const fs::path group = GroupFolder(filePath);
    std::vector<TVersionName> versions = VersionsIn(group);
    std::vector<TKeptVersion> listed;
    // Walks the list backwards, so the newest version comes first.
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        std::string when = it->Time;
        // Turns "YYYY-MM-DD_HH-MM-SS.mmm" into "YYYY-MM-DD HH:MM:SS.mmm". The indexes are in range
        // because ParseVersionName admits only times of 23 characters.
        when[10] = ' ';
        when[13] = ':';
        when[16] = ':';
        listed.push_back({FromFsPath(group / ToFsPath(it->Name)), when});
    }
    return listed;
}
