#pragma once

#include <QWidget>

// Screen 0 until the start screen exists: says that projects cannot be opened in this version.
class StartScreenPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit StartScreenPlaceholder(QWidget* parent = nullptr);

    static QString message();
};
