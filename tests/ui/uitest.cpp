// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitest.h"

#include "ui/translation.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <clocale>

namespace quorlyn::testing {
namespace {

// The contexts each source text of the program stands in, from the template the build writes.
QHash<QString, QStringList> contextsOfSources() {
    // A template that cannot be opened gives an empty table, so each one-argument tx() call then
    // fails its own check.
    QHash<QString, QStringList> contexts;
    QFile f(QStringLiteral(QUORLYN_BINARY_DIR "/quorlyn.ts"));
    if (!f.open(QIODevice::ReadOnly)) return contexts;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context's name comes before its messages, so the name read here holds for the sources
        // that follow. Reading the text moves the reader on to the closing tag.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) contexts[xml.readElementText()] << context;
    }
    return contexts;
}

} // namespace

QString tx(const char* source) {
    // The template is parsed once, at the first call, but the translation is looked up anew each
    // time, so tx() follows a language switched by InEnglish.
    static const QHash<QString, QStringList> contexts = contextsOfSources();
    const QString text = QString::fromUtf8(source);
    const QStringList in = contexts.value(text);
    EXPECT_FALSE(in.isEmpty()) << "the program has no text \"" << source << "\"";
    QString shown = text;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QString t = QCoreApplication::translate(in[i].toUtf8().constData(), source);
        // The first context's translation is the measure for the others; without a context the
        // source text itself is returned.
        if (i == 0) shown = t;
        EXPECT_EQ(t, shown) << "\"" << source << "\" differs in " << in[i].toStdString()
                            << ": name its context";
    }
    return shown;
}

// A null locale only queries. The name is copied before the body's setlocale call, which may
// overwrite the returned string.
InEnglish::InEnglish() : messages_(std::setlocale(LC_MESSAGES, nullptr)) {
    std::setlocale(LC_MESSAGES, "C");
    ui::programTranslation().load({});
    ui::programTranslation().install();
}

// This loads the system's UI languages, not whatever translation was loaded before the constructor
// ran.
InEnglish::~InEnglish() {
    std::setlocale(LC_MESSAGES, messages_.c_str());
    ui::programTranslation().load(QLocale::system().uiLanguages());
    ui::programTranslation().install();
}

} // namespace quorlyn::testing
