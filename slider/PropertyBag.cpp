/*
 * Keeps named values in a small list that is searched from the front. Reads and writes go through
 * find(), so both match names alike; writes end in store() or remove(), depending on whether the
 * value differs from its default. Pictures take the same path as PNG bytes.
 */
#include "slider/PropertyBag.h"
#include <QBuffer>
#include <algorithm>

namespace qs {
namespace {

bool sameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<PropertyBag::Entry>::iterator PropertyBag::find(const QString& name)
{
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return sameKey(e.key, name); });
}

std::vector<PropertyBag::Entry>::const_iterator PropertyBag::find(const QString& name) const
{
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return sameKey(e.key, name); });
}

void PropertyBag::store(const QString& name, QVariant value)
{
    // An existing entry keeps its place and its first spelling: writing "max" after "Max" still
    // lists "Max".
    if (auto it = find(name); it != entries_.end())
        it->value = std::move(value);
    else
        entries_.push_back({name, std::move(value)});
}

void PropertyBag::remove(const QString& name)
{
    if (auto it = find(name); it != entries_.end())
        entries_.erase(it);
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const auto it = find(name);
    return it != entries_.end() ? it->value : defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    // Nothing is stored for a default, so a later read with a different default returns that one
    // instead.
    if (value == defaultValue)
        remove(name);
    else
        store(name, value);
}

QPixmap PropertyBag::ReadPicture(const QString& name) const
{
    QPixmap picture;
    const auto it = find(name);
    // Missing or undecodable data leaves the pixmap null.
    if (it != entries_.end())
        picture.loadFromData(it->value.toByteArray(), "PNG");
    return picture;
}

void PropertyBag::WritePicture(const QString& name, const QPixmap& picture)
{
    if (picture.isNull()) {
        remove(name);
        return;
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // ReadPicture names the same format, so change both together.
    picture.save(&buffer, "PNG");
    store(name, data);
}

bool PropertyBag::contains(const QString& name) const
{
    return find(name) != entries_.end();
}

QStringList PropertyBag::keys() const
{
    QStringList names;
    for (const Entry& e : entries_)
        names << e.key;
    return names;
}

} // namespace qs
