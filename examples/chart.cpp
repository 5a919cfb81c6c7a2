/*
 * Paints a colour chart and arranges images on a sheet for comparison. Both functions work out
 * each position from a row and a column times a fixed step that includes the spacing. The step of
 * the sheet derives from the size of the chart, so a larger panel would run into its neighbours.
 */
#include "chart.h"

#include <QPainter>

namespace {

constexpr int columns = 6;
constexpr int patchSize = 72;
constexpr int gap = 6;
constexpr int stripHeight = 40;

// clang-format off
constexpr QRgb patches[][columns] = {
    {0x4d3a30, 0x8a6c5e, 0x4a5c78, 0x3f4f35, 0x625d80, 0x4d8a7e}, // skin, sky, leaves, petal, sea
    {0x96602f, 0x39437a, 0x8c444b, 0x44304e, 0x738a3b, 0x9e7832},
    {0x29306e, 0x376c3b, 0x802c30, 0xa3902a, 0x85406d, 0x22627a}, // blue to cyan, strong
};
// clang-format on

constexpr int patchRows = std::size(patches);
constexpr int pitch = patchSize + gap;
// Six columns give a width of 6 + 6 * 78 = 474, and three rows with two strips a height of 6 + 3 *
// 78 + 2 * 46 = 332.
constexpr QSize chartSize(gap + columns * pitch, gap + patchRows * pitch + 2 * (stripHeight + gap));

} // namespace

QImage colourChart()
{
    QImage chart(chartSize, QImage::Format_RGBX64);
    chart.fill(QColor(0x1c1c1c));
    QPainter painter(&chart);
    for (int row = 0; row < patchRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            painter.fillRect(gap + column * pitch, gap + row * pitch, patchSize, patchSize,
                             QColor(patches[row][column]));
        }
    }

    const int top = gap + patchRows * pitch;
    const int length = chart.width() - 2 * gap;
    for (int x = 0; x < length; ++x) {
        // Runs from 0 to just below 1: with a length of 462 the last column has 461 / 462.
        const float along = float(x) / float(length);
        painter.fillRect(gap + x, top, 1, stripHeight, QColor::fromHsvF(along, 0.45f, 0.55f));
        painter.fillRect(gap + x, top + stripHeight + gap, 1, stripHeight,
                         QColor::fromHsvF(0, 0, along));
    }
    return chart;
}

QImage contactSheet(const QList<Panel>& panels)
{
    constexpr int margin = 16;
    constexpr int labelHeight = 30;
    constexpr QSize cell = chartSize + QSize(margin, labelHeight + margin);

    // Adding one before halving rounds the number of rows up, so three panels get two rows, as
    // four do.
    QImage sheet(margin + 2 * cell.width(), margin + int(panels.size() + 1) / 2 * cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font("sans-serif");
    font.setPixelSize(18);
    painter.setFont(font);
    for (int i = 0; i < panels.size(); ++i) {
        const QPoint corner(margin + i % 2 * cell.width(), margin + i / 2 * cell.height());
        painter.drawText(QRect(corner, cell), panels[i].label);
        painter.drawImage(corner + QPoint(0, labelHeight), panels[i].image);
    }
    return sheet;
}
