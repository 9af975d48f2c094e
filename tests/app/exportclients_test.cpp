// SPDX-License-Identifier: GPL-3.0-or-later
// The exports as the programs people already use read them: a vCard library, a terminal
// address book, a CSV reader and a spreadsheet. A test whose program is not installed is
// skipped (scripts/deps.sh test installs them).
#include "app/listexport.h"

#include "exportsample.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quorlyn {
namespace {

using testing::exportSample;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Debian's own, which has the packages scripts/deps.sh installs (another one may come first on
// the PATH).
const std::string kPython = "/usr/bin/python3";

bool have(const std::string& command) {
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// What COMMAND prints on standard output, and its exit status.
std::pair<std::string, int> run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return {"", -1};
    std::array<char, 4096> buf;
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;)
        out.append(buf.data(), n);
    return {out, ::pclose(p)};
}

class ExportClients : public ::testing::Test {
  public:
    TempDir dir;
    std::string exported(ExportFormat format, const std::string& name) {
        const std::string path = dir.str() + "/" + name;
        writeBytes(path, exportBytes(exportSample(), format));
        return path;
    }
    std::string script(const std::string& name, const std::string& text) {
        const std::string path = dir.str() + "/" + name;
        writeBytes(path, text);
        return path;
    }
};

TEST_F(ExportClients, VcardLibraryReadsEveryNameAliasAndField) {
    if (std::system((kPython + " -c 'import vobject' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-vobject is not installed";
    const std::string cards = exported(ExportFormat::Vcard, "Friends.vcf");
    // NICKNAME is a list of texts, which the library's card reader cuts to its first; its
    // line reader and its reader of text lists give them all.
    const std::string py = script("read.py", R"(import io, sys, vobject
from vobject.base import getLogicalLines, textLineToContentLine
from vobject.icalendar import stringToTextValues
text = open(sys.argv[1], encoding='utf-8').read()
nicknames = [[]]
for line, n in getLogicalLines(io.StringIO(text)):
    c = textLineToContentLine(line, n)
    if c.name == 'NICKNAME': nicknames[-1] += stringToTextValues(c.value)
    if c.name == 'END': nicknames.append([])
for n, card in enumerate(vobject.readComponents(text)):
    c = card.contents
    def values(key):
        return [str(v.value) for v in c.get(key, [])]
    print('FN', values('fn'))
    print('NICKNAME', nicknames[n])
    for key in ('email', 'tel', 'note'):
        if key in c: print(key.upper(), values(key))
    for v in c.get('x-quorlyn-field', []):
        print('X', v.params['X-FIELD'], v.params['X-CAPTION'], repr(v.value))
)");
    const auto [out, status] = run(kPython + " " + py + " " + cards + " 2>&1");
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out, "FN ['Ann Ångström']\n"
                   "NICKNAME ['Annie', 'A, the first', 'Nini']\n"
                   "EMAIL ['ann@example.org']\n"
                   "TEL ['+49 30 1234']\n"
                   "NOTE ['likes; semicolons \\\\ and, commas']\n"
                   "X ['1'] ['Nickname'] 'Annie'\n"
                   "X ['2'] ['Age'] '30'\n"
                   "X ['6'] ['Location'] '" + std::string("Zürich, ") + std::string(58, 'x') +
                       "éé Straße 7'\n"
                   "X ['9'] ['Chat Type'] 'IRC'\n"
                   "FN ['Bob']\n"
                   "NICKNAME []\n"
                   "FN ['Élodie']\n"
                   "NICKNAME ['Lo']\n"
                   "EMAIL ['elo@example.fr']\n");
}

TEST_F(ExportClients, TerminalAddressBookConvertsTheCards) {
    if (!have("abook")) GTEST_SKIP() << "abook is not installed";
    const std::string cards = exported(ExportFormat::Vcard, "Friends.vcf");
    const auto [out, status] =
        run("abook --convert --informat vcard --infile " + cards + " --outformat abook 2>&1");
    ASSERT_EQ(status, 0) << out;
    // It keeps the escapes of a text as they are.
    EXPECT_NE(out.find("[0]\n"
                       "name=Ann Ångström\n"
                       "email=ann@example.org\n"
                       "phone=+49 30 1234\n"
                       "nick=Annie,A\\, the first,Nini\n"
                       "notes=likes\\; semicolons \\\\ and\\, commas\n"
                       "\n"
                       "[1]\n"
                       "name=Bob\n"
                       "\n"
                       "[2]\n"
                       "name=Élodie\n"
                       "email=elo@example.fr\n"
                       "nick=Lo\n"),
              std::string::npos)
        << out;
}

TEST_F(ExportClients, CsvReaderFindsEveryCellWhereItBelongs) {
    if (!have(kPython)) GTEST_SKIP() << "python3 is not installed";
    const std::string table = exported(ExportFormat::Csv, "Friends.csv");
    const std::string py = script("read.py", R"(import csv, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    for row in csv.reader(f):
        print(len(row), row)
)");
    const auto [out, status] = run(kPython + " " + py + " " + table + " 2>&1");
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out,
              "13 ['Name', 'Nickname', 'Age', 'Height', 'Phone #', 'Email', 'Location', "
              "'Comments', 'Other', 'Chat Type', 'Alias 1', 'Alias 2', 'Alias 3']\n"
              "13 ['Ann Ångström', 'Annie', '30', '', '+49 30 1234', 'ann@example.org', "
              "'Zürich, " + std::string(58, 'x') + "éé Straße 7', "
              "'likes; semicolons \\\\ and, commas', '', 'IRC', 'Annie', 'A, the first', "
              "'Nini']\n"
              "13 ['Bob', '', '', '', '', '', '', '', '', '', '', '', '']\n"
              "13 ['Élodie', '', '', '', '', 'elo@example.fr', '', '', '', '', 'Lo', '', '']\n");
}

// The spreadsheet opens the table, and what it saves holds every cell as given. Converting
// without a window it cannot be asked, and then it takes no byte order mark for UTF-8: it is
// told UTF-8, as its import window proposes for such a file.
TEST_F(ExportClients, SpreadsheetOpensTheTableAsItIs) {
    if (!have("soffice")) GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui) is not installed";
    if (!have(kPython))
        GTEST_SKIP() << "python3 is not installed";
    const std::string table = exported(ExportFormat::Csv, "Friends.csv");
    // Its own profile, so that it neither meets nor leaves anything in the user's.
    const auto [log, converted] =
        run("cd " + dir.str() + " && HOME=" + dir.str() +
            " soffice --headless --norestore -env:UserInstallation=file://" + dir.str() +
            "/profile --infilter=CSV:44,34,76 --convert-to xlsx Friends.csv 2>&1");
    ASSERT_EQ(converted, 0) << log;
    const std::string py = script("sheet.py", R"(import re, sys, zipfile
from xml.dom import minidom
z = zipfile.ZipFile(sys.argv[1])
shared = [''.join(t.firstChild.data if t.firstChild else '' for t in si.getElementsByTagName('t'))
          for si in minidom.parseString(z.read('xl/sharedStrings.xml')).getElementsByTagName('si')]
sheet = minidom.parseString(z.read('xl/worksheets/sheet1.xml'))
for row in sheet.getElementsByTagName('row'):
    cells = {}
    for c in row.getElementsByTagName('c'):
        col = re.match('[A-Z]+', c.getAttribute('r')).group(0)
        v = c.getElementsByTagName('v')
        text = v[0].firstChild.data if v else ''
        cells[col] = shared[int(text)] if c.getAttribute('t') == 's' else text
    print('|'.join(cells.get(chr(65 + i), '') for i in range(13)))
)");
    const auto [out, status] = run(kPython + " " + py + " " + dir.str() + "/Friends.xlsx 2>&1");
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out,
              "Name|Nickname|Age|Height|Phone #|Email|Location|Comments|Other|Chat Type|"
              "Alias 1|Alias 2|Alias 3\n"
              "Ann Ångström|Annie|30||+49 30 1234|ann@example.org|Zürich, " +
                  std::string(58, 'x') +
                  "éé Straße 7|likes; semicolons \\ and, commas||IRC|Annie|A, the first|Nini\n"
                  "Bob||||||||||||\n"
                  "Élodie|||||elo@example.fr|||||Lo||\n");
}

} // namespace
} // namespace quorlyn
