#include "game/core/utils/StringUtils.h"

namespace {

std::string Reserved(std::size_t capacity) {
    std::string s;
    s.reserve(capacity);
    return s;
}

std::string& Builder(int which) {
    static std::string builders[2] = {Reserved(256), Reserved(256)};
    return builders[which];
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string& StringUtils::StrBuilder() {
    Clear();
    return Builder(0);
}

std::string& StringUtils::StrBuilder2() {
    Builder(1).clear();
    return Builder(1);
}

void StringUtils::Clear() {
    Builder(0).clear();
}

std::string StringUtils::TrimAll(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    std::size_t begin = 0;
    while (begin < text.size() && IsWhiteSpace(text[begin]))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
