/*
 * Reads and edits "[section]" and "key=value" files by loading all lines into a vector, finding
 * one section's span of lines, then searching or editing that span in memory. Edits go through
 * SetValue, which keeps the span in step with the lines it inserts or removes, so several keys can
 * share one span before a single rewrite. Each public call re-reads the file and shares no state
 * with the others. A call that changes nothing never rewrites the file.
 */
#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

namespace quillon::profile {
namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The four-iterator std::equal is false when the lengths differ, so "Key" matches "KEY" but not
// "Keys". The unsigned char cast keeps tolower's argument valid for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A missing or unreadable file gives no lines, so reads fall back and writes start from an empty
// file. A trailing carriage return is dropped so CRLF files compare like LF files.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes to a temporary file first, so a failed write never leaves half a file behind.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the temporary is complete when
        // it replaces the file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines)
            out << line << "\r\n";
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Only the text before the first ']' counts, trimmed: "  [ Game ] x" names "Game". A line that
// starts with '[' but has no ']' is not a header and stays part of the section above it.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// Splits at the first '=', so "a = b=c" gives key "a" and value "b=c"; a line with no '=' holds no
// key.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The lines [begin, end) of a section's body; begin is the header line's index or npos.
struct SectionSpan {
    std::size_t header = std::string::npos;
    std::size_t end = 0;
};

// Only the first header with a matching name counts, and its body ends at the next header of any
// name or at the end of the file. When no header matches, header stays npos.
SectionSpan FindSection(const std::vector<std::string>& lines, std::string_view section) {
    SectionSpan span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name)
            continue;
        if (span.header != std::string::npos) {
            span.end = i;
            return span;
        }
        if (SameName(*name, Trim(section)))
            span.header = i;
    }
    span.end = lines.size();
    return span;
}

// Quotes go only when both ends carry the same mark: "\"a b\"" gives a b, while a lone quote stays
// as it is.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Applies one write to the section at `span` (found, or npos to be added); false when it
// changes nothing. The span follows the lines it inserts or removes.
bool SetValue(std::vector<std::string>& lines, SectionSpan& span, std::string_view section,
              std::string_view key, std::optional<std::string_view> value) {
    // Removing from a missing section changes nothing; writing appends a new header at the end of
    // the file.
    if (span.header == std::string::npos) {
        if (!value)
            return false;
        lines.push_back("[" + std::string(Trim(section)) + "]");
        span = {lines.size() - 1, lines.size()};
    }
    const std::string newValue = value ? std::string(Trim(*value)) : std::string();
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto entry = ParseKeyLine(lines[i]);
        if (!entry || !SameName(entry->key, Trim(key)))
            continue;
        // A replaced value keeps the key as the file spells it.
        if (value) {
            lines[i] = std::string(entry->key) + "=" + newValue;
        } else {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            // Keeps end on the next header, which the erase moved up one line.
            --span.end;
        }
        return true;
    }
    if (!value)
        return false;
    // New keys go after the section's last key, before any blank lines that end it.
    std::size_t at = span.end;
    // Example: header at 10, "a=1" at 11, a blank at 12, the next header at 13. at starts at 13
    // and steps back over the blank to 12, so the key lands right after "a=1".
    while (at > span.header + 1 && Trim(lines[at - 1]).empty())
        --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 std::string(Trim(key)) + "=" + newValue);
    ++span.end;
    return true;
}

} // namespace

std::string GetString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view fallback) {
    const auto lines = ReadLines(path);
    const auto span = FindSection(lines, section);
    if (span.header == std::string::npos)
        return std::string(fallback);
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto entry = ParseKeyLine(lines[i]);
        if (entry && SameName(entry->key, Trim(key)))
            return std::string(Unquote(entry->value));
    }
    return std::string(fallback);
}

bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value) {
    auto lines = ReadLines(path);
    SectionSpan span = FindSection(lines, section);
    // True without touching the file when nothing changed, such as removing a key that is not
    // there.
    if (!SetValue(lines, span, section, key, value))
        return true;
    return WriteLines(path, lines);
}

bool WriteStrings(const std::string& path, std::string_view section,
                  const std::vector<std::pair<std::string, std::string>>& values) {
    auto lines = ReadLines(path);
    // The section is looked up once; each key is then sought only among its lines.
    SectionSpan span = FindSection(lines, section);
    bool changed = false;
    for (const auto& [key, value] : values)
        changed = SetValue(lines, span, section, key, value) || changed;
    return !changed || WriteLines(path, lines);
}

bool DeleteSection(const std::string& path, std::string_view section) {
    auto lines = ReadLines(path);
    const auto span = FindSection(lines, section);
    if (span.header == std::string::npos)
        return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span.header),
                lines.begin() + static_cast<std::ptrdiff_t>(span.end));
    return WriteLines(path, lines);
}

} // namespace quillon::profile
