/*
 * Steps a color's three channels darker or lighter by kShadeStep, and recognizes the keys that ask
 * for it.
 */
#include "Shading.h"

#include "platform/Color.h"

#include <algorithm>

namespace {
constexpr int kShadeStep = 5;
constexpr int kDarkest = 10;
constexpr int kLightest = 255;

int shade(int channel, bool darker)
{
    // A channel at 12 darkens to 10, not 7; a channel at 252 lightens to 255.
    return darker ? std::max(channel - kShadeStep, kDarkest) : std::min(channel + kShadeStep, kLightest);
}
} // namespace

QRgb shadeColor(QRgb color, bool darker)
{
    return RGB(shade(qRed(color), darker), shade(qGreen(color), darker), shade(qBlue(color), darker));
}

bool isShadeKey(const QString& key, bool* darker)
{
    *darker = key == QLatin1String("d") || key == QLatin1String("D");
    return *darker || key == QLatin1String("l") || key == QLatin1String("L");
}
