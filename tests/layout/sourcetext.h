/*
 * Reads a source file whole and strips it down to what a structural check can scan. readAll gives
 * the text, and codeOnly walks it once by index, copying plain characters and jumping over the
 * rest. Neither keeps state between calls.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string readAll(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The source without comments, the text of strings and characters, and
// preprocessor lines, so that only declarations and braces are left.
inline std::string codeOnly(const std::string &source)
{
    std::string out;
    out.reserve(source.size());
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            // The line feed itself is left for the next round, which copies it, so a # opening the
            // following line is still recognised.
            i = source.find('\n', i);
        } else if (c == '/' && next == '*') {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? std::string::npos : end + 2;
        } else if (c == 'R' && next == '"') {
            const std::size_t open = source.find('(', i);
            // A raw string ends only at its own delimiter: for R"x(a)x" the closing text is )x",
            // so quotes inside the literal do not end it.
            const std::string close = ')' + source.substr(i + 2, open - i - 2) + '"';
            const std::size_t end = source.find(close, open);
            out += "\"\"";
            i = end == std::string::npos ? std::string::npos : end + close.size();
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < source.size() && source[j] != c && source[j] != '\n')
                j += source[j] == '\\' ? 2 : 1;
            out += c;
            out += c;
            i = j + 1;
        } else if (c == '#' && (out.empty() || out.back() == '\n')) {
            i = source.find('\n', i);
        } else {
            out += c;
            ++i;
        }
        if (i == std::string::npos)
            break;
    }
    return out;
}
