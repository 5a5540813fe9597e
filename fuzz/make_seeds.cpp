// Writes the seed files of the fuzz targets from the program's own built
// resources: its pictures made small and written in every bitmap layout Qt
// reads, its sounds cut to their first samples, its help texts.
//   fuzz_seeds RESOURCES_FOLDER SEEDS_FOLDER
#include "BitmapEncoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

constexpr int kSeedPictureSide = 40;
constexpr qint64 kSeedSampleBytes = 1024;

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The sound with its data chunk cut to its first samples; a second copy has
// an information chunk before the samples, as many recorders write.
QList<QByteArray> shortSounds(const QByteArray& wav)
{
    const qsizetype data = wav.indexOf("data", 12);
    if (data < 0 || data + 8 > wav.size())
        return {};
    const qint64 kept = std::min<qint64>(qFromLittleEndian<quint32>(wav.constData() + data + 4), kSeedSampleBytes);
    QByteArray cut = wav.left(data + 8 + kept);
    qToLittleEndian<quint32>(quint32(kept), cut.data() + data + 4);
    qToLittleEndian<quint32>(quint32(cut.size() - 8), cut.data() + 4);

    QByteArray info("LIST\x08\0\0\0INFOabcd", 16);
    QByteArray listed = cut.left(data) + info + cut.mid(data);
    qToLittleEndian<quint32>(quint32(listed.size() - 8), listed.data() + 4);
    return {cut, listed};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds RESOURCES_FOLDER SEEDS_FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir seeds(QString::fromLocal8Bit(argv[2]));
    for (const char* target : {"bitmap", "wav", "text"})
        seeds.mkpath(QString::fromLatin1(target));

    bool ok = true;
    for (const QFileInfo& file : resources.entryInfoList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
        // The first page stands for all pages, the red crayon for all crayons.
        const QString name = file.completeBaseName();
        const bool otherPage = name.startsWith(QLatin1Char('p')) && name.mid(1).toInt() > 1;
        const bool otherCrayon = name.startsWith(QLatin1String("pCW")) && !name.startsWith(QLatin1String("pCWred"));
        if (otherPage || otherCrayon)
            continue;
        const QImage picture(file.filePath());
        if (picture.isNull()) {
            std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", qPrintable(file.filePath()));
            return 1;
        }
        // A page is mostly white: its corner holds no line, its middle does.
        const QImage part = name == QLatin1String("p1") ? picture.copy(1500, 1100, 200, 200) : picture;
        const QImage small = part.scaled(kSeedPictureSide, kSeedPictureSide, Qt::KeepAspectRatio);
        for (const BitmapFormat& format : BitmapEncoder::allFormats()) {
            const QString seed = name + QLatin1Char('-') + QString(format.name).replace(QLatin1Char(' '), QLatin1Char('-'));
            ok &= write(seeds.filePath(QStringLiteral("bitmap/") + seed + QStringLiteral(".bmp")),
                        BitmapEncoder::encode(small, format));
        }
    }
    for (const QFileInfo& file : resources.entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name)) {
        QFile sound(file.filePath());
        if (!sound.open(QIODevice::ReadOnly))
            return 1;
        const QList<QByteArray> variants = shortSounds(sound.readAll());
        for (int i = 0; i < variants.size(); ++i)
            ok &= write(seeds.filePath(QStringLiteral("wav/%1-%2.wav").arg(file.completeBaseName()).arg(i)), variants[i]);
    }
    for (const QFileInfo& file : resources.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile text(file.filePath());
        if (!text.open(QIODevice::ReadOnly))
            return 1;
        ok &= write(seeds.filePath(QStringLiteral("text/") + file.fileName()), text.readAll());
    }
    return ok ? 0 : 1;
}
