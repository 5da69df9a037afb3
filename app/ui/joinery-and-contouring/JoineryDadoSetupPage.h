#pragma once

#include "JoineryRowsPage.h"

// The dado: a groove along the edge face, sunk into the board.
class JoineryDadoSetupPage : public JoineryRowsPage
{
    Q_OBJECT
public:
    explicit JoineryDadoSetupPage(QWidget* parent = nullptr);

    void updateUIFromJoinery(const CJoinery& joinery) override;
    bool createJoineryFromUI(CJoinery& joinery, QString& message) const override;
};
