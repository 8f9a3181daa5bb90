// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "resources/program_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include <array>

namespace dravik {

namespace {

// The icon's images are decoded only when a size is asked for: a window system that shows
// no window icons never pays for them at start-up.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The smallest image at least as large as asked, else the largest, scaled to fit.
        std::size_t pick = kSizes.size() - 1;
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            if (kSizes[i] >= std::max(size.width(), size.height())) {
                pick = i;
                break;
            }
        }
        QPixmap &image = images_[pick];
        if (image.isNull())
            image.load(QStringLiteral(":/icons/dravik-%1.png").arg(kSizes[pick]));
        return image.size() == size ? image : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    // The sizes a window system may want for a window icon, up to 64 pixels at the densest
    // screen's scale: some (X11) decode every size offered the moment a window shows. The
    // larger images are there for whoever asks for them by size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        qreal density = 1.0;
        for (const QScreen *screen : QGuiApplication::screens())
            density = std::max(density, screen->devicePixelRatio());
        QList<QSize> sizes;
        for (int size : kSizes)
            if (size <= kLargestWindowIcon * density)
                sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    // Up to 256 pixels, for high-density screens (an 80-pixel icon at scale 2) and large
    // icon views: never a small image scaled up.
    static constexpr std::array<int, 7> kSizes{16, 32, 40, 48, 64, 128, 256};
    static constexpr int kLargestWindowIcon = 64;
    std::array<QPixmap, kSizes.size()> images_;
};

} // namespace

QIcon ApplicationIcon() { return QIcon(new ProgramIconEngine); }

} // namespace dravik
