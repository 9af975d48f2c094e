// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a process: what it says when it has no display to show its windows on.
#include "app/commandline.h"
#include "uitest.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace quorlyn::ui {
namespace {

TEST(Program, WithoutADisplayItSaysWhyInOneLineAndEndsWithOne) {
    // A display number no X server listens on.
    int free = 4999;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
        ++free;
    const struct {
        const char* display; // null: none set
        bool named;
    } cases[] = {{nullptr, false}, {"", false}, {":4999", true}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        if (c.display)
            env.insert(QStringLiteral("DISPLAY"),
                       c.named ? QStringLiteral(":%1").arg(free) : QString::fromLatin1(c.display));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QDir::tempPath());
        p.start(QStringLiteral(QUORLYN_BINARY_DIR "/quorlyn"), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "not aborted";
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
        EXPECT_EQ(p.readAllStandardError().toStdString(), noDisplayText(c.named))
            << (c.display ? c.display : "(no DISPLAY)");
    }
}

} // namespace
} // namespace quorlyn::ui
