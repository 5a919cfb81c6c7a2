#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

#include <vector>

/// The one way to untrusted bytes: every read is checked against their end, and made in their byte
/// order at any alignment. The view does not own the bytes.
class ByteView
{
public:
    explicit ByteView(const QByteArray& bytes,
                      QDataStream::ByteOrder order = QDataStream::LittleEndian)
        : m_bytes(bytes.constData()), m_size(quint64(bytes.size())), m_order(order)
    {
    }

    quint64 size() const { return m_size; }

    bool contains(quint64 offset, quint64 length) const
    {
        return offset <= m_size && length <= m_size - offset;
    }

    /// The number at `offset`; 0 unless all of it is inside.
    template <typename T>
    T read(quint64 offset) const
    {
        T value{};
        if (contains(offset, sizeof(T)))
            decode(offset, 1, &value);
        return value;
    }

    /// `count` floats from `offset` on; none unless all of them are inside.
    std::vector<float> floats(quint64 offset, quint32 count) const
    {
        if (count == 0 || !contains(offset, quint64(count) * sizeof(float)))
            return {};
        std::vector<float> values(count);
        decode(offset, count, values.data());
        return values;
    }

    /// As many whole floats as there are.
    std::vector<float> floats() const { return floats(0, quint32(m_size / sizeof(float))); }

    /// `length` bytes from `offset` on; none unless all of them are inside. They are not copied, so
    /// the result must be detached if it is to outlive the viewed bytes.
    QByteArray borrow(quint64 offset, quint64 length) const
    {
        if (!contains(offset, length))
            return {};
        return QByteArray::fromRawData(m_bytes + offset, qsizetype(length));
    }

private:
    template <typename T>
    void decode(quint64 offset, quint32 count, T* values) const
    {
        if (m_order == QDataStream::LittleEndian)
            qFromLittleEndian<T>(m_bytes + offset, count, values);
        else
            qFromBigEndian<T>(m_bytes + offset, count, values);
    }

    const char* m_bytes;
    quint64 m_size;
    QDataStream::ByteOrder m_order;
};
