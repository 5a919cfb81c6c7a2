/*
 * Answers metadata queries from a camera name and a tag map fixed at construction, and logs each
 * query in order, as in "has XMP:Lumarel", for a test to read back through calls().
 */
#pragma once

#include <lumarel/platform/rmetadata.h>

#include <QStringList>
#include <QVariantMap>

#include <utility>

/// Metadata from a table, which notes what it is asked.
class FakeMetadata : public RMetadata
{
public:
    explicit FakeMetadata(QString camera, QVariantMap tags = {})
        : m_camera(std::move(camera)), m_tags(std::move(tags))
    {
    }

    QString cameraName() const override
    {
        m_calls << "name";
        return m_camera;
    }

    bool hasTag(const QString& name) const override
    {
        m_calls << "has " + name;
        return m_tags.contains(name);
    }

    QVariant tagValue(const QString& name) const override
    {
        m_calls << "value " + name;
        return m_tags.value(name);
    }

    QStringList calls() const { return m_calls; }

private:
    QString m_camera;
    QVariantMap m_tags;
    // Mutable because the overridden queries are const. It has no lock, so queries must come from
    // one thread at a time.
    mutable QStringList m_calls;
};
