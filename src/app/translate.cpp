// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translate.h"

namespace quorlyn {
namespace {

Translator current = nullptr;

} // namespace

// A null pointer brings back the texts as written.
void setTranslator(Translator translator) {
    current = translator;
}

std::string translate(const char* context, const char* text) {
    return current ? current(context, text) : std::string(text);
}

std::string replaceArg(std::string text, std::string_view value) {
    // The search resumes behind the inserted value, so a "%1" inside VALUE is kept and cannot loop
    // forever.
    for (std::size_t at = text.find("%1"); at != std::string::npos;
         at = text.find("%1", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

} // namespace quorlyn
