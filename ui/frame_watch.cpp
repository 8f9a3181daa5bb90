// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/frame_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define DRAVIK_HAS_XCB 1
#endif

namespace dravik {

#ifdef DRAVIK_HAS_XCB
namespace {

// Any property change of the window itself: the frame's extents are one of them. Naming the
// property would take a round trip to the server; a property change is rare, and the caller
// only acts when the frame it measures has changed.
class FramePropertyFilter : public QAbstractNativeEventFilter {
public:
    FramePropertyFilter(QWidget *window, std::function<void()> frameChanged)
        : window_(window), frameChanged_(std::move(frameChanged))
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr * /*result*/) override
    {
        if (eventType != "xcb_generic_event_t" || !window_ || !window_->testAttribute(Qt::WA_WState_Created))
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
        if (property->window == static_cast<xcb_window_t>(window_->winId()))
            // Queued: the toolkit handles the event after this filter has seen it.
            QTimer::singleShot(0, window_, frameChanged_);
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> frameChanged_;
};

} // namespace
#endif

void WatchFrame(QWidget *window, std::function<void()> frameChanged)
{
#ifdef DRAVIK_HAS_XCB
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *filter = new FramePropertyFilter(window, std::move(frameChanged));
        app->installNativeEventFilter(filter);
        QObject::connect(window, &QObject::destroyed, app, [filter] {
            QCoreApplication::instance()->removeNativeEventFilter(filter);
            delete filter;
        });
    }
#else
    (void)window;
    (void)frameChanged;
#endif
}

} // namespace dravik
