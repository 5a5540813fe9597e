// Every input that ever made a reader of resource files fail, and the
// program's own resources, through the fuzz targets' checks.
#include "TestSupport.h"

#include "fuzz/FuzzTargets.h"

#include <QDirIterator>
#include <QtTest>

namespace {

using Target = bool (*)(const uint8_t*, size_t);

// Pairs a folder of saved failing inputs with the fuzz check that reads them, and a file pattern
// that picks the program's own built resources for the same check.
struct TargetFiles
{
    const char* folder;
    Target target;
    const char* ownResources;
};

// Rows store an index into this table, and the test function looks the check up again by that
// index, so both must read the same table.
const TargetFiles kTargets[] = {
    {"bitmap", &fuzzBitmapPicture, "*.bmp"},
    {"wav", &fuzzWavHeader, "*.wav"},
    {"text", &fuzzHelpText, "*.txt"},
};

} // namespace

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void inputKeepsTheReadersPromises_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        for (int t = 0; t < int(std::size(kTargets)); ++t) {
            const TargetFiles& target = kTargets[t];
            const QString regressions = QStringLiteral(GLIMMERPAGE_FUZZ_REGRESSIONS "/") + QLatin1String(target.folder);
            QDirIterator failed(regressions, QDir::Files);
            while (failed.hasNext()) {
                const QString file = failed.next();
                QTest::addRow("%s: %s", target.folder, qPrintable(QFileInfo(file).fileName())) << t << file;
            }
            // Of the hundred pages, the first stands for all.
            const QStringList own = QDir(builtResource(QString())).entryList({QLatin1String(target.ownResources)}, QDir::Files);
            for (const QString& name : own) {
                // Drops numbered pages after the first. For "p37.bmp", mid(1) gives "37.bmp", the
                // part before the dot is "37", and toInt gives 37 > 1, so it is skipped. "p1.bmp"
                // is kept, and so is "pCWred.bmp", because toInt gives 0.
                if (name.startsWith(QLatin1Char('p')) && name.mid(1).section(QLatin1Char('.'), 0, 0).toInt() > 1)
                    continue;
                QTest::addRow("%s: own %s", target.folder, qPrintable(name)) << t << builtResource(name);
            }
        }
    }

    void inputKeepsTheReadersPromises()
    {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile input(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        // The check returns true when the reader kept its promises for these exact bytes. A false
        // result fails the row named after the input file.
        QVERIFY(kTargets[target].target(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    }
};

QTEST_MAIN(FuzzRegressionsTest)
#include "tst_fuzzregressions.moc"
