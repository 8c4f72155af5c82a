// Find-first / find-next: the directory is read once at find-first, its
// matching names are kept by the machine, and the search record carries the
// search's number and the next position, as DOS keeps its search state in
// the record's reserved bytes.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/dos/dos.h"

namespace pc {

namespace {

// Byte 0 holds the drive, so the search's own state starts at 1; FillRecord writes both values and
// FindNext reads them back.
constexpr std::size_t kIdOffset = 1;     // 4 bytes: the search's number
constexpr std::size_t kIndexOffset = 5;  // 2 bytes: the next entry

// Low byte first, so the bytes 0x34 0x12 read as 0x1234 on a host of either byte order.
uint16_t Get16(const SearchRec& r, std::size_t at) {
  return static_cast<uint16_t>(r.Bytes[at] | r.Bytes[at + 1] << 8);
}
uint32_t Get32(const SearchRec& r, std::size_t at) {
  return static_cast<uint32_t>(Get16(r, at)) | static_cast<uint32_t>(Get16(r, at + 2)) << 16;
}
void Put16(SearchRec& r, std::size_t at, uint16_t v) {
  r.Bytes[at] = static_cast<uint8_t>(v);
  r.Bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(SearchRec& r, std::size_t at, uint32_t v) {
  Put16(r, at, static_cast<uint16_t>(v));
  Put16(r, at + 2, static_cast<uint16_t>(v >> 16));
}

// The 11 characters of the 8.3 form: base padded to 8, extension to 3; in a
// mask a "*" stands for "?" up to the end of its part.
std::string ElevenChars(std::string_view name, bool isMask) {
  // Names and masks both come out in capitals at fixed places: "sales.Qvx" gives "SALES", three
  // blanks and "QVX", and the mask "A*.*" gives "A" and ten "?".
  std::string out(11, ' ');
  const auto dot = name.find('.');
  // Without a dot the extension stays blank, so the mask "*" matches "NOEXT" but not "A.QVX".
  const std::string_view parts[2] = {name.substr(0, dot), dot == std::string_view::npos
                                                              ? std::string_view{}
                                                              : name.substr(dot + 1)};
  const std::size_t widths[2] = {8, 3};
  std::size_t at = 0;
  for (int p = 0; p < 2; ++p) {
    std::size_t i = 0;
    for (char c : parts[p]) {
      if (i == widths[p]) break;
      if (isMask && c == '*') {
        while (i < widths[p]) out[at + i++] = '?';
        break;
      }
      out[at + i++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    at += widths[p];
  }
  return out;
}

void DosTimeDate(time_t t, uint16_t& time, uint16_t& date) {
  tm local{};
  localtime_r(&t, &local);
  int year = local.tm_year + 1900;
  // The year field counts from 1980, so earlier times become midnight on 1 January 1980, with the
  // date word 1 << 5 | 1 = 33.
  if (year < 1980) {
    time = 0;
    date = 1 << 5 | 1;
    return;
  }
  if (year > 2107) year = 2107;
  // Seconds are halved to fit five bits: 13:45:30 gives 13 << 11 | 45 << 5 | 15 = 28079.
  time = static_cast<uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
  date = static_cast<uint16_t>((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
}

}  // namespace

uint16_t SearchRec::Time() const { return Get16(*this, kTimeOffset); }
uint16_t SearchRec::Date() const { return Get16(*this, kDateOffset); }
uint32_t SearchRec::Size() const { return Get32(*this, kSizeOffset); }

std::string SearchRec::Name() const {
  std::string name;
  for (std::size_t i = kNameOffset; i < kNameOffset + kNameBytes && Bytes[i] != 0; ++i)
    name.push_back(static_cast<char>(Bytes[i]));
  return name;
}

bool Dos::AllowedInName(unsigned char c) {
  static constexpr std::string_view kForbidden = "\"*+,./:;<=>?[\\]|";
  return c >= 33 && c <= 126 && kForbidden.find(static_cast<char>(c)) == std::string_view::npos;
}

bool Dos::Fits83(std::string_view name) {
  const auto fits = [](std::string_view part, std::size_t most) {
    return !part.empty() && part.size() <= most &&
           std::all_of(part.begin(), part.end(),
                       [](char c) { return AllowedInName(static_cast<unsigned char>(c)); });
  };
  // Splits at the first dot; a second one lands in the extension, where AllowedInName refuses it,
  // and "A." fails on its empty extension.
  const auto dot = name.find('.');
  return fits(name.substr(0, dot), 8) &&
         (dot == std::string_view::npos || fits(name.substr(dot + 1), 3));
}

bool Dos::MatchesMask(std::string_view name, std::string_view mask) {
  const std::string n = ElevenChars(name, false), m = ElevenChars(mask, true);
  for (std::size_t i = 0; i < 11; ++i)
    if (m[i] != '?' && m[i] != n[i]) return false;
  return true;
}

uint8_t Dos::FindFirst(std::string_view mask, uint8_t attribute) {
  if (!UsableName(mask)) return io::kPathNotFound;
  const auto slash = mask.find_last_of('/');
  const std::string_view pattern = slash == std::string_view::npos ? mask : mask.substr(slash + 1);
  std::string dir = currentDir_;
  if (slash != std::string_view::npos)
    dir = slash == 0 ? std::string("/") : FullPath(mask.substr(0, slash));
  DIR* d = ::opendir(dir.c_str());
  if (!d) return io::kPathNotFound;
  Search search{nextSearchId_++, {}};
  const std::string prefix = dir == "/" ? std::string("/") : dir + "/";
  // The record counts positions in 16 bits.
  while (search.entries.size() < 0xFFFF) {
    const dirent* e = ::readdir(d);
    if (!e) break;
    const std::string name = e->d_name;
    // This also drops "." and "..", whose base is empty, and limits names to 12 characters, which
    // FillRecord relies on when it copies them.
    if (!Fits83(name) || !MatchesMask(name, pattern)) continue;
    const std::string path = prefix + name;
    struct stat st;
    // stat follows links, so a link is listed as what it points to, and one that leads nowhere is
    // skipped.
    if (::stat(path.c_str(), &st) != 0) continue;
    Found found{name, 0, 0, 0, 0};
    if (S_ISDIR(st.st_mode)) {
      // Directories appear only when the caller asks for them; regular files appear whatever the
      // attribute says.
      if (!(attribute & attr::kDirectory)) continue;
      found.attribute = attr::kDirectory;
    } else if (S_ISREG(st.st_mode)) {
      found.attribute = attr::kArchive;
      if (::access(path.c_str(), W_OK) != 0) found.attribute |= attr::kReadOnly;
      found.size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
    } else {
      continue;  // pipes, sockets and devices are no files to list
    }
    DosTimeDate(st.st_mtime, found.time, found.date);
    search.entries.push_back(std::move(found));
  }
  ::closedir(d);
  // No search is stored here, and the record keeps its old contents.
  if (search.entries.empty()) return io::kNoMoreFiles;
  // readdir promises no order, so sorting makes the sequence repeatable; by bytes, capitals come
  // before small letters.
  std::sort(search.entries.begin(), search.entries.end(),
            [](const Found& a, const Found& b) { return a.name < b.name; });
  const uint32_t id = search.id;
  searches_.push_back(std::move(search));
  // Drops the oldest search; a record still holding its number then gets kNoMoreFiles from
  // FindNext.
  if (searches_.size() > kSearches) searches_.pop_front();
  return FillRecord(id, 0);
}

// Both values are passed by copy, which matters because FillRecord clears the very record they
// came from.
uint8_t Dos::FindNext() { return FillRecord(Get32(*dta_, kIdOffset), Get16(*dta_, kIndexOffset)); }

uint8_t Dos::FillRecord(uint32_t id, uint16_t index) {
  const auto it = std::find_if(searches_.begin(), searches_.end(),
                               [id](const Search& s) { return s.id == id; });
  // At the end the record is left alone, so further calls give the same answer.
  if (it == searches_.end() || index >= it->entries.size()) return io::kNoMoreFiles;
  const Found& f = it->entries[index];
  SearchRec& r = *dta_;
  // Clearing first leaves zeros behind the copied name, and SearchRec::Name stops at the first of
  // them.
  r.Bytes.fill(0);
  r.Bytes[0] = 3;  // drive C:
  Put32(r, kIdOffset, id);
  // Cannot wrap: entries stop at 0xFFFF, so index is at most 0xFFFE here.
  Put16(r, kIndexOffset, static_cast<uint16_t>(index + 1));
  r.Bytes[SearchRec::kAttrOffset] = f.attribute;
  Put16(r, SearchRec::kTimeOffset, f.time);
  Put16(r, SearchRec::kDateOffset, f.date);
  Put32(r, SearchRec::kSizeOffset, f.size);
  std::copy(f.name.begin(), f.name.end(), r.Bytes.begin() + SearchRec::kNameOffset);
  return io::kOk;
}

}  // namespace pc
