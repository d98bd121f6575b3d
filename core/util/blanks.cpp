/*
 * Copies a text from left to right, putting values in place of numbered blanks; inserted values
 * are not scanned again.
 */
#include "core/util/blanks.h"

namespace Tavirone {

std::string FillBlanks(std::string text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string::npos;
        // At most two digits fit between the braces, so stoul cannot overflow; "{}" and "{123}"
        // stay as text.
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            const std::string digits = text.substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string::npos) {
                const size_t n = std::stoul(digits);
                if (n < values.size()) {
                    out += values[n];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace Tavirone
