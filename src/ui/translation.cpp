// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translation.h"

#include "app/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace quorlyn::ui {

// Finds translation files for the wanted languages and serves texts from them. load() keeps the
// translators of the first language it finds without activating them; install() must follow to put
// them into the application. Texts asked for before an application object exists come straight
// from the loaded program translator, so load() alone is enough for them.
QStringList Translation::folders() {
    // The program's own folder, known before the application object is made (--help is
    // answered before it).
    const QString bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList found;
    for (const QString& f : {bin + QStringLiteral("/translations"),
                             bin + QStringLiteral("/../share/quorlyn/translations"),
                             QStringLiteral(QUORLYN_TRANSLATIONS_DIR)}) {
        // Resolving the ".." first lets two spellings of one folder count as a duplicate.
        const QString clean = QDir::cleanPath(f);
        if (!found.contains(clean) && QFileInfo(clean).isDir()) found << clean;
    }
    return found;
}

QString Translation::load(const QStringList& languages) {
    // Runs before the resets, since it needs the old translators to take them out.
    remove();
    program_.reset();
    toolkit_.reset();
    language_.clear();
    for (const QString& wanted : languages) {
        const QString name = QString(wanted).replace(u'-', u'_');
        if (name.isEmpty()) continue;
        // English is the program's own; C and POSIX are the system's word for no language.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") ||
            name.section(u'_', 0, 0) == QLatin1String("en"))
            return language_;
        auto program = std::make_unique<QTranslator>();
        bool found = false;
        // QTranslator cuts the name at its underscores when no file matches, so "de-DE", sought as
        // quorlyn_de_DE, also finds quorlyn_de.qm.
        for (const QString& folder : folders())
            if ((found = program->load(QStringLiteral("quorlyn_") + name, folder))) break;
        if (!found) continue;
        program_ = std::move(program);
        toolkit_ = std::make_unique<QTranslator>();
        if (!toolkit_->load(QStringLiteral("qtbase_") + name,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            toolkit_.reset(); // the program's texts in the language, the toolkit's in English
        language_ = program_->language();
        if (language_.isEmpty()) language_ = name;
        return language_;
    }
    return language_;
}

void Translation::install() {
    remove();
    if (toolkit_) QCoreApplication::installTranslator(toolkit_.get());
    // Qt asks the translator installed last first, so the program's texts win over the toolkit's.
    if (program_) QCoreApplication::installTranslator(program_.get());
    installed_ = true;
}

void Translation::remove() {
    if (!installed_) return;
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (toolkit_) QCoreApplication::removeTranslator(toolkit_.get());
    installed_ = false;
}

QString Translation::translate(const char* context, const char* text) const {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, text);
    if (program_) {
        const QString t = program_->translate(context, text);
        // An empty result means no translation was found, and the source text is returned instead.
        if (!t.isEmpty()) return t;
    }
    return QString::fromUtf8(text);
}

Translation& programTranslation() {
    static Translation t;
    // The initializer of a static runs once, so repeated calls do not register the function again.
    static const bool serving = [] {
        setTranslator([](const char* context, const char* text) {
            return programTranslation().translate(context, text).toStdString();
        });
        return true;
    }();
    (void)serving;
    return t;
}

} // namespace quorlyn::ui
