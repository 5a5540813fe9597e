// Checks built page pictures against the page art rules and their probe
// points, and can draw a contact sheet of them.
//
//   pagecheck [--sheet OUT.png] [--no-probes] FILE.bmp...
//
// Each file must be named pN.bmp, N being its page number. Prints one
// "pN: ok (...)" line per good page and one line per broken rule otherwise;
// exits with 1 when any page breaks a rule. The contact sheet is written
// either way, with the broken pages marked on it.
#include "ContactSheet.h"
#include "PageCheck.h"

#include "coloring_window/pages/ProbeTable.h"
#include "tools/OffscreenRuntime.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int usage()
{
    std::fprintf(stderr, "usage: pagecheck [--sheet OUT.png] [--no-probes] FILE.bmp...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenRuntime runtime;
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    bool probes = true;
    QString sheetPath;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--no-probes"))
            probes = false;
        else if (arg == QLatin1String("--sheet") && !args.isEmpty())
            sheetPath = args.takeFirst();
        else if (arg.startsWith(QLatin1String("--")))
            return usage();
        else
            files.append(arg);
    }
    if (files.isEmpty())
        return usage();

    bool allGood = true;
    ContactSheet sheet;
    for (const QString& path : files) {
        const PageFile file = readPageFile(path);
        if (file.page == 0) {
            say(QStringLiteral("%1: the name must be pN.bmp, N being the page number 1 to 100").arg(path));
            allGood = false;
            continue;
        }
        const PageCheckResult result = checkPage(file, probes, probePointsForPage(file.page));
        if (result.ok())
            say(summaryLine(result));
        for (const PageFinding& finding : result.findings)
            say(findingLine(file.page, finding));
        allGood = allGood && result.ok();
        if (!sheetPath.isEmpty()) {
            QStringList broken;
            for (const PageFinding& finding : result.findings) {
                if (!broken.contains(ruleName(finding.rule)))
                    broken.append(ruleName(finding.rule));
            }
            sheet.add(file.page, file.picture, broken);
        }
    }
    if (!sheetPath.isEmpty()) {
        if (!sheet.render().save(sheetPath, "PNG")) {
            std::fprintf(stderr, "pagecheck: cannot write %s\n", qPrintable(sheetPath));
            return 1;
        }
        say(QStringLiteral("contact sheet written to %1").arg(sheetPath));
    }
    return allGood ? 0 : 1;
}
