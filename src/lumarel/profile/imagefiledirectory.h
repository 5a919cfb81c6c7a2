#pragma once

#include <QDataStream>

/// One 12-byte entry of a TIFF directory.
class ImageFileDirectory
{
public:
    /// The field types of TIFF 6.0.
    enum class Type : quint16 {
        Byte = 1,
        Ascii = 2,
        Short = 3,
        Long = 4,
        Rational = 5,
        SByte = 6,
        Undefined = 7,
        SShort = 8,
        SLong = 9,
        SRational = 10,
        Float = 11,
        Double = 12,
    };

    quint16 tag() const { return m_tag; }

    /// A type that TIFF 6.0 does not know counts as Type::Undefined.
    Type type() const
    {
        const auto stored = Type(m_type);
        return stored >= Type::Byte && stored <= Type::Double ? stored : Type::Undefined;
    }

    /// The number of values.
    quint32 count() const { return m_count; }

    /// The last field as a number: the offset of the values, unless they fit in the field itself.
    quint32 valueOffset() const { return m_valueOffset; }

    /// The size of one value in bytes.
    quint32 typeSize() const
    {
        constexpr quint32 sizes[] = {1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8}; // in the order of Type
        return sizes[int(type()) - int(Type::Byte)];
    }

    /// Reads an entry in the byte order of the stream.
    friend QDataStream& operator>>(QDataStream& stream, ImageFileDirectory& entry)
    {
        return stream >> entry.m_tag >> entry.m_type >> entry.m_count >> entry.m_valueOffset;
    }

private:
    quint16 m_tag = 0;
    quint16 m_type = 0;
    quint32 m_count = 0;
    quint32 m_valueOffset = 0;
};
