#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace qs {

// The saved properties of a control, kept with the screen that holds it.
// Keys match without regard to letter case; a value equal to the default
// given with it is not stored (and removes an earlier one), so a read with
// the same default gives it back. Keys stay in the order first written.
// Pictures are kept as PNG data.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    // Pictures default to none (a null pixmap).
    QPixmap ReadPicture(const QString& name) const;
    void WritePicture(const QString& name, const QPixmap& picture);

    bool contains(const QString& name) const;
    QStringList keys() const;

private:
    struct Entry {
        QString key;
        QVariant value;
    };
    std::vector<Entry>::iterator find(const QString& name);
    std::vector<Entry>::const_iterator find(const QString& name) const;
    void store(const QString& name, QVariant value);
    void remove(const QString& name);

    std::vector<Entry> entries_;
};

} // namespace qs
