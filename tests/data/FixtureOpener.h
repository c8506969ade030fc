#pragma once

#include "data/DataChains.h"

#include <QBuffer>
#include <QHash>
#include <QStringList>

#include <memory>

// Serves packed fixtures through the data-file seam and records every path opened, in order,
// and the size of the first read asked of each file. Paths it does not hold go to the opener
// it replaced. Restores that opener when destroyed.
class FixtureOpener {
public:
    FixtureOpener()
    {
        m_previous = DataFiles::setOpener([this](const QString &path) { return open(path); });
    }
    ~FixtureOpener() { DataFiles::setOpener(m_previous); }
    FixtureOpener(const FixtureOpener &) = delete;
    FixtureOpener &operator=(const FixtureOpener &) = delete;

    void serve(const QString &path, const QByteArray &stored) { m_files.insert(path, stored); }
    void remove(const QString &path) { m_files.remove(path); }

    QStringList opened;
    QHash<QString, qint64> firstReadSize;

private:
    class RecordingBuffer : public QBuffer {
    public:
        RecordingBuffer(FixtureOpener *owner, QString path)
            : m_owner(owner)
            , m_path(std::move(path))
        {
        }

    protected:
        qint64 readData(char *data, qint64 maxSize) override
        {
            if (!m_owner->firstReadSize.contains(m_path))
                m_owner->firstReadSize.insert(m_path, maxSize);
            return QBuffer::readData(data, maxSize);
        }

    private:
        FixtureOpener *m_owner;
        QString m_path;
    };

    std::unique_ptr<QIODevice> open(const QString &path)
    {
        opened.append(path);
        const auto it = m_files.constFind(path);
        if (it == m_files.constEnd())
            return m_previous ? m_previous(path) : nullptr;
        auto buffer = std::make_unique<RecordingBuffer>(this, path);
        buffer->setData(*it);
        if (!buffer->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return nullptr;
        return buffer;
    }

    DataFiles::Opener m_previous;
    QHash<QString, QByteArray> m_files;
};
