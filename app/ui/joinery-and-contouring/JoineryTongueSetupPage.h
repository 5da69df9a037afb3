#pragma once

#include "JoineryRowsPage.h"

// The tongue: the whole edge, so only the rows across the thickness and Value Z.
class JoineryTongueSetupPage : public JoineryRowsPage
{
    Q_OBJECT
public:
    explicit JoineryTongueSetupPage(QWidget* parent = nullptr);

    void updateUIFromJoinery(const CJoinery& joinery) override;
    bool createJoineryFromUI(CJoinery& joinery, QString& message) const override;
};
