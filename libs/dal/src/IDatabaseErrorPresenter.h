/*
 * Lets database code report a connection failure without showing it itself.
 */
#pragma once

#include <QString>

class IDatabaseErrorPresenter
{
public:
    virtual ~IDatabaseErrorPresenter() = default;
    virtual void showConnectionError(const QString& title, const QString& text) = 0;
};
