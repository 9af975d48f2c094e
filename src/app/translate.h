// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the application layer that a person reads (help topics, Notes, About, the
// listing's and the search's headings, --help) are written here in English and shown in the
// user's language. A text kept in a table is marked with QT_TRANSLATE_NOOP(context,
// text), which is the text itself and tells the translation template where it stands; a text
// is put into the user's language with translate(context, text) where it is shown. The windows
// set the translator; without one (the application's tests, a program without windows) every
// text stays as written. Data never passes through here: a list file, dir.dat and Save as
// Text's file are written as they are in every language.
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quorlyn {

// Gives TEXT (UTF-8) of CONTEXT in the user's language, or as it is when it has no translation.
using Translator = std::string (*)(const char* context, const char* text);

void setTranslator(Translator translator);

std::string translate(const char* context, const char* text);

// TEXT with every "%1" replaced by VALUE, as a translation places it.
std::string replaceArg(std::string text, std::string_view value);

} // namespace quorlyn
