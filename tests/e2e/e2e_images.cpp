// Pictures for the end-to-end tests, made from the page files independently
// of the program's own scaling and fill code, and compared with screenshots.
//
//   e2e_images expect PAGE W H OUT [X Y RRGGBB]...
//       the page, filled at each canvas point (X, Y) of a W x H canvas in turn
//       (4-connected, at full size), then scaled to W x H by nearest neighbour
//   e2e_images pick PAGE W H N
//       N canvas points of a W x H canvas, one per white area of the page
//       that does not reach the page's edge, largest areas first, each well
//       inside its area: "X Y" per line
//   e2e_images diff SHOT X Y EXPECTED
//       compares the part of SHOT at (X, Y) with EXPECTED; prints how many
//       pixels differ and where, and fails if any do
//   e2e_images paste SHOT X Y PICTURE OUT
//       SHOT with PICTURE put over it at (X, Y): what a screenshot should
//       show when only that part of the screen changed
//   e2e_images pixel PICTURE X Y
//       the color of one pixel as "r,g,b"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: e2e_images expect|pick|diff|paste|pixel ...\n");
    return 2;
}

QImage load(const char* path)
{
    QImage picture(QString::fromLocal8Bit(path));
    if (picture.isNull()) {
        std::fprintf(stderr, "e2e_images: cannot read %s\n", path);
        return picture;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QRgb rgbOf(const QImage& picture, int x, int y)
{
    return picture.pixel(x, y) & 0xffffff;
}

// Canvas point to page point, in the program's proportion (truncated).
int toPage(int canvas, int pageSize, int canvasSize)
{
    return int(qint64(canvas) * pageSize / canvasSize);
}

QImage scaled(const QImage& page, int width, int height)
{
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y, page.pixel(toPage(x, page.width(), width), toPage(y, page.height(), height)));
    return out;
}

// Marks the 4-connected area of pixels that have the color of (x, y).
std::vector<int> area(const QImage& page, int x, int y, std::vector<char>& inArea)
{
    const int w = page.width();
    const QRgb seed = rgbOf(page, x, y);
    std::vector<int> members;
    std::vector<int> queue{y * w + x};
    inArea[size_t(y * w + x)] = 1;
    while (!queue.empty()) {
        const int at = queue.back();
        queue.pop_back();
        members.push_back(at);
        const int px = at % w;
        const int py = at / w;
        const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= page.height())
                continue;
            const int index = n[1] * w + n[0];
            if (inArea[size_t(index)] || rgbOf(page, n[0], n[1]) != seed)
                continue;
            inArea[size_t(index)] = 1;
            queue.push_back(index);
        }
    }
    return members;
}

int expect(int argc, char** argv)
{
    if (argc < 6 || (argc - 6) % 3 != 0)
        return usage();
    QImage page = load(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (page.isNull() || width <= 0 || height <= 0)
        return 2;
    for (int i = 6; i < argc; i += 3) {
        const int px = toPage(std::atoi(argv[i]), page.width(), width);
        const int py = toPage(std::atoi(argv[i + 1]), page.height(), height);
        const QRgb color = QColor(QStringLiteral("#") + QString::fromLatin1(argv[i + 2])).rgb();
        std::vector<char> inArea(size_t(page.width()) * size_t(page.height()), 0);
        for (int index : area(page, px, py, inArea))
            page.setPixel(index % page.width(), index / page.width(), color);
    }
    return scaled(page, width, height).save(QString::fromLocal8Bit(argv[5])) ? 0 : 2;
}

int pick(int argc, char** argv)
{
    if (argc != 6)
        return usage();
    const QImage page = load(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    const int wanted = std::atoi(argv[5]);
    if (page.isNull() || width <= 0 || height <= 0)
        return 2;

    // Label the white areas once; those that reach the page's edge are
    // background rather than areas of the drawing.
    const int w = page.width();
    const int h = page.height();
    std::vector<int> label(size_t(w) * size_t(h), -1);
    std::vector<qint64> sizes;
    std::vector<char> seen(label.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y * w + x)] || rgbOf(page, x, y) != 0xffffff)
                continue;
            const std::vector<int> members = area(page, x, y, seen);
            for (int index : members)
                label[size_t(index)] = int(sizes.size());
            sizes.push_back(qint64(members.size()));
        }
    }
    std::vector<char> background(sizes.size(), 0);
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            if (const int a = label[size_t(y * w + x)]; a >= 0)
                background[size_t(a)] = 1;
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            if (const int a = label[size_t(y * w + x)]; a >= 0)
                background[size_t(a)] = 1;

    // A point fits when the canvas pixels around it all map into its area.
    const int margin = 4;
    auto areaAt = [&](int cx, int cy) {
        return label[size_t(toPage(cy, h, height) * w + toPage(cx, w, width))];
    };
    auto fits = [&](int cx, int cy) {
        const int a = areaAt(cx, cy);
        if (a < 0)
            return false;
        for (int dy = -margin; dy <= margin; ++dy)
            for (int dx = -margin; dx <= margin; ++dx)
                if (areaAt(cx + dx, cy + dy) != a)
                    return false;
        return true;
    };
    std::vector<int> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return sizes[size_t(a)] > sizes[size_t(b)]; });

    std::vector<QPoint> point(sizes.size(), QPoint(-1, -1));
    for (int cy = margin; cy < height - margin; ++cy)
        for (int cx = margin; cx < width - margin; ++cx)
            if (const int a = areaAt(cx, cy); a >= 0 && point[size_t(a)].x() < 0 && fits(cx, cy))
                point[size_t(a)] = QPoint(cx, cy);

    int printed = 0;
    for (int a : order) {
        if (printed == wanted)
            break;
        if (background[size_t(a)] || point[size_t(a)].x() < 0)
            continue;
        std::printf("%d %d\n", point[size_t(a)].x(), point[size_t(a)].y());
        ++printed;
    }
    return printed == wanted ? 0 : 1;
}

int diff(int argc, char** argv)
{
    if (argc != 6)
        return usage();
    const QImage shot = load(argv[2]);
    const int left = std::atoi(argv[3]);
    const int top = std::atoi(argv[4]);
    const QImage expected = load(argv[5]);
    if (shot.isNull() || expected.isNull())
        return 2;
    const QRect region(left, top, expected.width(), expected.height());
    if (!shot.rect().contains(region)) {
        std::printf("the region %dx%d at (%d, %d) is not all in the %dx%d screenshot\n", region.width(),
                    region.height(), left, top, shot.width(), shot.height());
        return 1;
    }
    qint64 count = 0;
    QRect where;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (rgbOf(shot, left + x, top + y) == rgbOf(expected, x, y))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
            where |= QRect(x, y, 1, 1);
        }
    }
    if (count == 0)
        return 0;
    const QRgb seen = rgbOf(shot, left + first.x(), top + first.y());
    const QRgb wanted = rgbOf(expected, first.x(), first.y());
    std::printf("%lld pixels differ, within %dx%d at (%d, %d); first at (%d, %d): %d,%d,%d instead of %d,%d,%d\n",
                count, where.width(), where.height(), where.x(), where.y(), first.x(), first.y(), qRed(seen),
                qGreen(seen), qBlue(seen), qRed(wanted), qGreen(wanted), qBlue(wanted));
    return 1;
}

int paste(int argc, char** argv)
{
    if (argc != 7)
        return usage();
    QImage shot = load(argv[2]);
    const int left = std::atoi(argv[3]);
    const int top = std::atoi(argv[4]);
    const QImage picture = load(argv[5]);
    if (shot.isNull() || picture.isNull())
        return 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (shot.valid(left + x, top + y))
                shot.setPixel(left + x, top + y, picture.pixel(x, y));
    return shot.save(QString::fromLocal8Bit(argv[6])) ? 0 : 2;
}

int pixel(int argc, char** argv)
{
    if (argc != 5)
        return usage();
    const QImage picture = load(argv[2]);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    if (picture.isNull() || !picture.valid(x, y))
        return 2;
    const QRgb color = picture.pixel(x, y);
    std::printf("%d,%d,%d\n", qRed(color), qGreen(color), qBlue(color));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const QByteArray command(argv[1]);
    if (command == "expect")
        return expect(argc, argv);
    if (command == "pick")
        return pick(argc, argv);
    if (command == "diff")
        return diff(argc, argv);
    if (command == "paste")
        return paste(argc, argv);
    if (command == "pixel")
        return pixel(argc, argv);
    return usage();
}
