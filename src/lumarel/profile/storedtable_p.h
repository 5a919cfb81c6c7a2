#pragma once

#include <lumarel/profile/byteview_p.h>
#include <lumarel/profile/hsvdata_p.h>

#include <optional>

/// Hue/saturation tables as both file formats store them.
namespace storedtable {

/// The hue, saturation and value divisions, from three unsigned 32-bit numbers at the start.
inline QVector3D readDimensions(const ByteView& bytes)
{
    return {float(bytes.read<quint32>(0)), float(bytes.read<quint32>(4)),
            float(bytes.read<quint32>(8))};
}

/// The table whose cells begin at `offset`. Nothing if the dimensions make no grid, or a grid with
/// more cells than there are bytes for.
inline std::optional<HSVData> read(const ByteView& bytes, quint64 offset,
                                   const QVector3D& dimensions)
{
    const int cells =
        hsvgrid::cellCount(dimensions.x(), dimensions.y(), dimensions.z()).value_or(0);
    const std::vector<float> floats = bytes.floats(offset, quint32(cells * hsvgrid::floatsPerCell));
    if (floats.empty())
        return std::nullopt;

    HSVData table;
    table.setTable(dimensions, floats.data(), unsigned(floats.size()));
    return table;
}

} // namespace storedtable
