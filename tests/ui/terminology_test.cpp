// SPDX-License-Identifier: GPL-3.0-or-later
// The translations against their terminology tables (translations/terminology_<language>.md):
// one word for one thing in each language, and French typography's no-break spaces.
#include "uitest.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace quorlyn::ui {
namespace {

// Holds the translations to two rules by reading the project's own files. translationsOf() turns a
// language's .ts file into one flat list, and avoidedIn() turns its terminology table into words
// to avoid, each with the contexts that may still use it. The first test searches the translations
// for those words; the second needs only the French list and looks at the characters beside each
// punctuation mark.
struct Translated {
    QString context, source, translation;
};

std::vector<Translated> translationsOf(const QString& language) {
    QFile f(QStringLiteral(QUORLYN_SOURCE_DIR "/translations/quorlyn_%1.ts").arg(language));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    std::vector<Translated> out;
    QXmlStreamReader xml(&f);
    // Both outlast a turn of the loop: a context's name comes before its messages and a source
    // before its translation, so each translation takes the latest of each.
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.push_back({context, source, xml.readElementText()});
    }
    // readElementText() raises an error on a nested element, which also ends the loop, so a
    // translation with child elements fails here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// A word a language does not use for a thing, but where its windows named allow it.
struct Avoided {
    QString word;
    // Whole context names, such as quorlyn::ui::frmMain, compared exactly.
    QStringList except;
};

std::vector<Avoided> avoidedIn(const QString& language) {
    QFile f(QStringLiteral(QUORLYN_SOURCE_DIR "/translations/terminology_%1.md").arg(language));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    std::vector<Avoided> out;
    int rows = 0;
    static const QRegularExpression window(QStringLiteral("quorlyn::ui::\\w+"));
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (!line.startsWith(u'|') || line.startsWith(QLatin1String("|---"))) continue;
        const QStringList cells = line.split(u'|');
        // The outer bars give an empty first and last cell: a row of four columns splits into six,
        // with the avoided words in cells[3] and the windows that allow them in cells[4].
        if (cells.size() < 6 || cells[1].trimmed() == QLatin1String("English")) continue;
        ++rows;
        QStringList except;
        for (auto it = window.globalMatch(cells[4]); it.hasNext();)
            except << it.next().captured();
        for (const QString& w : cells[3].split(u',', Qt::SkipEmptyParts))
            if (!w.trimmed().isEmpty()) out.push_back({w.trimmed(), except});
    }
    // Without this, a table whose layout no longer matched would yield no words and the search
    // would pass having checked nothing.
    EXPECT_GT(rows, 5) << "a table of " << language.toStdString();
    return out;
}

TEST(Terminology, EachLanguageSaysOneThingWithOneWord) {
    for (const char* language : {"de", "fr", "es"}) {
        const QString l = QString::fromLatin1(language);
        const std::vector<Translated> texts = translationsOf(l);
        ASSERT_FALSE(texts.empty());
        for (const Avoided& a : avoidedIn(l))
            for (const Translated& t : texts)
                if (!a.except.contains(t.context)) {
                    // A plain, case-sensitive substring search: a word is also found inside a
                    // longer one, but not when capitalised differently.
                    EXPECT_FALSE(t.translation.contains(a.word))
                        << language << ": \"" << a.word.toStdString() << "\" in "
                        << t.context.toStdString() << ": " << t.translation.toStdString();
                }
    }
}

TEST(Terminology, FrenchPunctuationHasItsNoBreakSpaces) {
    const QChar noBreak(0x00A0), narrow(0x202F);
    for (const Translated& t : translationsOf(QStringLiteral("fr"))) {
        const QString& s = t.translation;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            // At either end of the text the neighbour is a null QChar, so a colon that opens the
            // text fails for want of its space.
            const QChar before = i > 0 ? s[i - 1] : QChar();
            const QChar after = i + 1 < s.size() ? s[i + 1] : QChar();
            const std::string where = t.context.toStdString() + ": " + s.toStdString();
            if (c == u':' && after != u'/') { // not in an address such as https://
                EXPECT_EQ(before, noBreak) << "before a colon, " << where;
            } else if (c == u';' || c == u'?' || c == u'!') {
                EXPECT_EQ(before, narrow) << "before " << c.toLatin1() << ", " << where;
            } else if (c == QChar(0x00AB)) {
                EXPECT_EQ(after, narrow) << "after \u00AB, " << where;
            } else if (c == QChar(0x00BB)) {
                EXPECT_EQ(before, narrow) << "before \u00BB, " << where;
            }
        }
    }
}

} // namespace
} // namespace quorlyn::ui
