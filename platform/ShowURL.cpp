/*
 * Sends an address to the observer when one is set, otherwise to the desktop's browser.
 */
#include "ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> instance;
    return instance;
}
} // namespace

void setShowUrlObserver(std::function<void(const QString& url)> newObserver)
{
    observer() = std::move(newObserver);
}

void ShowURL(const QString& url)
{
    if (observer()) {
        observer()(url);
        // Returning here keeps a test from also opening a browser.
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}
