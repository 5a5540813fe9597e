// Finds the probe points of the built page pictures and writes the probe
// table source of the program.
//
//   pageprobe --out ProbeTable.cpp pN.bmp...
//
// Each file must be named pN.bmp, N being its page number. The table is
// written only when every page has its points.
#include "PageCheck.h"
#include "ProbeFinder.h"
#include "tools/OffscreenRuntime.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

// Prints the message to stderr after the tool's name and returns 1, so each caller can use it as
// main's exit status for usage errors and page errors alike.
int fail(const QString& message)
{
    std::fprintf(stderr, "pageprobe: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenRuntime runtime;
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    QString outPath;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        // A trailing "--out" with no path after it falls through to the "--" branch and counts as
        // a usage error.
        if (arg == QLatin1String("--out") && !args.isEmpty())
            outPath = args.takeFirst();
        else if (arg.startsWith(QLatin1String("--")))
            return fail(QStringLiteral("usage: pageprobe --out ProbeTable.cpp pN.bmp..."));
        else
            files.append(arg);
    }
    // Only a missing output path is rejected here; with no files at all, rows stays empty and a
    // table of zero pages is written.
    if (outPath.isEmpty())
        return fail(QStringLiteral("usage: pageprobe --out ProbeTable.cpp pN.bmp..."));

    QList<PageProbeRow> rows;
    for (const QString& path : std::as_const(files)) {
        const PageFile file = readPageFile(path);
        if (file.page == 0)
            return fail(QStringLiteral("%1: the name must be pN.bmp, N being the page number 1 to 100").arg(path));
        if (file.picture.isNull())
            return fail(QStringLiteral("p%1: %2").arg(file.page).arg(file.error));
        // The table holds one row per page, so a second file with the same page number stops the
        // run.
        if (std::any_of(rows.cbegin(), rows.cend(), [&](const PageProbeRow& r) { return r.page == file.page; }))
            return fail(QStringLiteral("p%1: given twice").arg(file.page));
        QString why;
        const auto points = findProbePoints(file.picture, &why);
        if (!points)
            return fail(QStringLiteral("p%1: no probe points: %2").arg(file.page).arg(why));
        rows.append({file.page, *points});
    }
    // Files may be given in any order, but probeTableSource expects its rows in page order.
    std::sort(rows.begin(), rows.end(), [](const PageProbeRow& a, const PageProbeRow& b) { return a.page < b.page; });

    // QSaveFile replaces outPath only on commit, so a failed open or write leaves any existing
    // table untouched.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(probeTableSource(rows)) < 0 || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    // The qlonglong cast makes the list's size match the %lld conversion.
    std::printf("pageprobe: probe points of %lld pages written to %s\n", qlonglong(rows.size()), qPrintable(outPath));
    return 0;
}
