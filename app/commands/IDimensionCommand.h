#pragma once

// The view a dimension command belongs to; the second base of every dimension command.
class IDimensionCommand
{
public:
    virtual int getView() const { return m_view; }
    virtual void setView(int view) { m_view = view; }
    virtual ~IDimensionCommand() = default;

private:
    int m_view = -1;
};
