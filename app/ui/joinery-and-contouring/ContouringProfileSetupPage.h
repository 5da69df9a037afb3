#pragma once

#include "AbstractContouringSetupPage.h"

class ContouringProfileSection;
class QLabel;
class QWidget;
class SetupRowGroup;

// The page of one profile kind for one edge or one hole's wall: the scheme picture, Value A,
// B and C along the edge, the totals and the kind's section across the board. The kind names
// the page ("chamferPage" and so on), which the panels' style sheets draw the picture by.
class ContouringProfileSetupPage : public AbstractContouringSetupPage
{
    Q_OBJECT
public:
    // A contouring type from round over (1) to Roman (6).
    explicit ContouringProfileSetupPage(int contouringType, QWidget* parent = nullptr);

    static QString pageName(int contouringType);

    int contouringType() const { return m_type; }
    void resetUI() override;
    void updateUIForBoard(render::Board* board) override;
    void setTotalLength(double length) override;
    void setTotalThickness(double thickness) override;
    void setTotalDepth(double depth) override;
    void setValueRepresentation(bool fractional) override;
    bool isAlternativeSideSelected() const override;
    void updateUIFromContouring(const CContouring& contouring) override;
    // Refused, with the first failing rule's message, while a rule of the page fails.
    bool createContouringFromUI(CContouring& contouring, QString& message) const override;
    void enableHorizontalParameters(bool enable) override;

    ContouringProfileSection* section() const { return m_section; }
    SetupRowGroup* lengthGroup() const { return m_length; }
    QWidget* lengthContainer() const { return m_lengthContainer; }
    QLabel* depthLabel() const { return m_depthLabel; }

private:
    int m_type;
    double m_totalLength = 0.0;
    QWidget* m_lengthContainer = nullptr;
    SetupRowGroup* m_length = nullptr;
    QLabel* m_thicknessLabel = nullptr;
    QLabel* m_depthLabel = nullptr;
    ContouringProfileSection* m_section = nullptr;
};
