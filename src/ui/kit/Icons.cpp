/*
 * Turns SVG symbols from the resources into coloured pixmaps and icons. icon() only stores a name
 * and a colour in an engine; each drawing request resolves that colour against the application
 * palette of the moment and goes through pixmap(). That looks in QPixmapCache first, and otherwise
 * renders the shape and recolours it.
 */
#include "ui/kit/Icons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

// Resources of a static library must be registered by hand.
static void registerKestruneResources()
{
    // The macro declares a function in the scope it is used in, so it has to stand outside any
    // namespace.
    Q_INIT_RESOURCE(resources);
}

namespace kestrune::icons {

namespace {

const QString kSymbolDir = QStringLiteral(":/icons/symbols");

void ensureResources()
{
    // A static initialiser runs once, so every lookup can call this first at little cost.
    static const bool done = [] {
        registerKestruneResources();
        return true;
    }();
    Q_UNUSED(done);
}

QString pathOf(const QString &name)
{
    return kSymbolDir + QLatin1Char('/') + name + QStringLiteral(".svg");
}

// The drawing of the symbol drawn last, parsed once: a symbol is mostly
// drawn at several sizes and in several colours in a row (the tray icon's
// sizes, its outline and fill), and parsing is most of the work. Main
// thread only, like the pixmaps.
QSvgRenderer &rendererOf(const QString &name)
{
    // The returned reference holds only until another name is asked for, which deletes this
    // renderer.
    static QString lastName;
    static QSvgRenderer *last = nullptr;
    if (!last || name != lastName) {
        delete last;
        last = new QSvgRenderer(pathOf(name));
        lastName = name;
    }
    return *last;
}

class SymbolIconEngine final : public QIconEngine
{
public:
    SymbolIconEngine(QString name, SymbolColor color)
        : m_name(std::move(name))
        , m_color(std::move(color))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Rendering at the device's own pixel ratio keeps the symbol sharp on scaled screens.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QPalette palette = QApplication::palette();
        // Resolved at each request, so an icon with a theme colour follows a palette change
        // without being built again.
        QColor c = resolve(m_color, palette);
        if (mode == QIcon::Disabled)
            c = theme::withOpacity(c, 0.4);
        else if (mode == QIcon::Selected)
            c = palette.color(QPalette::HighlightedText);
        // The qualifier is needed: a plain pixmap() would find the engine's own member.
        return icons::pixmap(m_name, size, c, scale);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new SymbolIconEngine(m_name, m_color); }
    QString key() const override { return QStringLiteral("kestrune-symbol"); }
    bool isNull() override { return !hasSymbol(m_name); }

private:
    QString m_name;
    SymbolColor m_color;
};

} // namespace

QStringList availableSymbols()
{
    ensureResources();
    QStringList names;
    // Sorted by name; the four characters cut off below are ".svg".
    const QStringList files = QDir(kSymbolDir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names.append(file.chopped(4));
    return names;
}

bool hasSymbol(const QString &name)
{
    ensureResources();
    // Names are fixed strings of our own, but keep them from walking the tree.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    return QFile::exists(pathOf(name));
}

QColor resolve(const SymbolColor &color, const QPalette &palette)
{
    if (const auto *role = std::get_if<ThemeColor>(&color))
        return theme::color(*role, palette);
    return std::get<QColor>(color);
}

QPixmap pixmap(const QString &name, const QSize &logicalSize, const QColor &color, qreal devicePixelRatio)
{
    // hasSymbol() also registers the resources, which must happen before the renderer opens the
    // file.
    if (!hasSymbol(name) || logicalSize.isEmpty())
        return {};
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The key holds all that decides the pixels, alpha included: opaque blue at 16x16 and ratio 2
    // ends in ":16x16:ff0000ff:2".
    const QString cacheKey = QStringLiteral("kestrune-symbol:") + name + QLatin1Char(':')
                             + QString::number(logicalSize.width()) + QLatin1Char('x')
                             + QString::number(logicalSize.height()) + QLatin1Char(':')
                             + QString::number(color.rgba(), 16) + QLatin1Char(':') + QString::number(dpr);
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached))
        return cached;

    QSvgRenderer &renderer = rendererOf(name);
    if (!renderer.isValid())
        return {};
    // Rounded up so that a fraction of a pixel is not lost: 15 at ratio 1.25 is 18.75, which
    // becomes 19.
    const QSize device(static_cast<int>(std::ceil(logicalSize.width() * dpr)),
                       static_cast<int>(std::ceil(logicalSize.height() * dpr)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and leftover alpha would count as part of the shape.
    image.fill(Qt::transparent);
    {
        // The block ends the painting before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF box = renderer.viewBoxF().size();
        if (box.isEmpty())
            box = QSizeF(24, 24);
        const QSizeF fitted = box.scaled(QSizeF(device), Qt::KeepAspectRatio);
        // Centres the shape: a 24x12 box on a 32x32 image is fitted to 32x16 and starts 8 down.
        const QRectF target((device.width() - fitted.width()) / 2.0, (device.height() - fitted.height()) / 2.0,
                            fitted.width(), fitted.height());
        renderer.render(&painter, target);
        // Keep the shape's coverage, replace its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // The alphas multiply: an edge pixel half covered, in a colour of opacity 0.4, ends at
        // 0.2.
        painter.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    // Set before the insert so that cached copies carry the ratio too; 32 pixels at ratio 2 are
    // laid out as 16.
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(cacheKey, result);
    return result;
}

QIcon icon(const QString &name, const SymbolColor &color)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(name, color));
}

} // namespace kestrune::icons
