#pragma once

#include <QImage>
#include <QList>
#include <QString>

/// Patches of everyday colours, a sweep of hues and a ramp of greys, as dull as an undeveloped
/// photograph is.
QImage colourChart();

struct Panel {
    QString label;
    QImage image;
};

/// Panels of colourChart()'s size, two in a row, each below its label.
QImage contactSheet(const QList<Panel>& panels);
