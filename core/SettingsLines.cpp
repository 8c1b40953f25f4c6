/*
 * Splits settings text into lines that each keep their own end (CR LF, LF, lone CR, or none for an
 * unended last line) and joins them back with those ends; lines that are added or inserted take
 * the platform's end.
 */
#include "SettingsLines.h"

#include "Platform.h"

SettingsLines::SettingsLines(const wxString& text)
{
    wxString::const_iterator start = text.begin();
    const wxString::const_iterator end = text.end();
    for (wxString::const_iterator p = start; p != end; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        wxTextFileType type = wxTextFileType_Unix;
        if (*p == '\r')
            type = p + 1 != end && *(p + 1) == '\n' ? wxTextFileType_Dos : wxTextFileType_Mac;
        lines_.push_back({wxString(start, p), type});
        if (type == wxTextFileType_Dos)
            ++p;
        start = p + 1;
    }
    // Only text after the last line end becomes a line without an end; empty text yields no lines.
    if (start != end)
        lines_.push_back({wxString(start, end), wxTextFileType_None});
}

wxArrayString SettingsLines::texts() const
{
    wxArrayString texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_)
        texts.Add(line.text);
    return texts;
}

void SettingsLines::add(const wxString& line)
{
    if (!lines_.empty() && lines_.back().end == wxTextFileType_None)
        lines_.back().end = Platform::lineType();
    lines_.push_back({line, Platform::lineType()});
}

void SettingsLines::insert(const wxString& line, size_t n)
{
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(n), {line, Platform::lineType()});
}

void SettingsLines::remove(size_t n)
{
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(n));
}

wxString SettingsLines::text() const
{
    wxString text;
    for (const Line& line : lines_)
        text << line.text << wxTextBuffer::GetEOL(line.end);
    return text;
}
