// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program in the desktop's language: its own texts (quorlyn_<language>.qm) and the
// toolkit's (qtbase_<language>.qm, the text boxes' context menu), for the first language of
// the desktop's list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them)
// that the program speaks; English, the language the program is written in, needs none and
// is what every other language falls back to. The application layer's texts come through the
// same translators (app/translate.h).
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace quorlyn::ui {

class Translation {
  public:
    // Where the program's translations are looked for: beside the program in the build tree,
    // and in share/quorlyn/translations of the installation it runs from.
    static QStringList folders();

    // Loads the first of LANGUAGES (such as "de-DE") the program has a translation for; the
    // search ends at English. The language loaded, or an empty one for English.
    QString load(const QStringList& languages);
    // Puts what load found into the running application, taking out what this object had
    // put in before.
    void install();
    void remove();
    QString language() const { return language_; }

    // TEXT of CONTEXT translated: through the application's translators while it runs (which
    // a test may add to), before that through the ones loaded here.
    QString translate(const char* context, const char* text) const;

  private:
    QString language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
    bool installed_ = false;
};

// The translation the program runs in. The first call also makes it the application layer's
// translator.
Translation& programTranslation();

} // namespace quorlyn::ui
