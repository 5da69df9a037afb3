#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

class ParamGroup;

// One adjustable quantity of a cabinet model. Role 0 of its values is what the
// transformation and the profiles use; other roles carry view state.
class Param : public QObject
{
    Q_OBJECT
public:
    enum Type
    {
        Number = 0,
        Bool = 1,
        Enable = 2,
        Selection = 3
    };

    struct SelectionItem
    {
        QString id;    // identity, and the parameter's value while selected
        QString title; // shown to the user
        QString value; // handed to the transformation while selected
    };

    // Owned by the group; a number of order 100.
    Param(ParamGroup* group, const QString& name, const QVariant& value);

    void setValue(const QVariant& value, bool silent = false);
    // An equal value changes nothing and emits nothing; an absent role reads as invalid.
    void setValue(const QVariant& value, int dataRole, bool silent);
    QVariant value() const;
    QVariant value(int dataRole) const;

    void setType(Type type) { m_type = type; }
    void setOrder(float order) { m_order = order; }
    void setReadableName(const QString& name) { m_readableName = name; }
    void setDescription(const QString& description) { m_description = description; }
    void setSelectionItems(const QList<SelectionItem>& items) { m_items = items; }
    QString selectionItemTitle(const QString& id) const;
    int selectionItemIndex(const QString& id) const;
    bool hasSelectionItem(const QString& id) const { return selectionItemIndex(id) >= 0; }

    // "number", "bool", "enable", "selection"; empty for any other value.
    static QString stringType(Type type);

    void addParent(ParamGroup* group);
    // A copy owned by the group and held by it alone.
    Param* clone(ParamGroup* group) const;

    const QString& name() const { return m_name; }
    const QString& readableName() const { return m_readableName; }
    const QString& description() const { return m_description; }
    Type type() const { return m_type; }
    float order() const { return m_order; }
    const QList<SelectionItem>& items() const { return m_items; }
    const QSet<ParamGroup*>& groups() const { return m_groups; }

signals:
    void sig_parameterUpdated(CabinetBuilder::Param* param, int dataRole);

private:
    QString m_name;
    QString m_readableName;
    QString m_description;
    Type m_type = Number;
    float m_order = 100.0f;
    QHash<int, QVariant> m_values;
    QList<SelectionItem> m_items;
    QSet<ParamGroup*> m_groups;
};

} // namespace CabinetBuilder
