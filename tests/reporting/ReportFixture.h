#pragma once

#include "CDatabase.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Model/IMaterial.h"
#include "Model/IModelEnvironment.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace reporting_test {

// A real database of the prepared schema holding one stored project: a cabinet with a
// double-drilled side (joinery, contouring, an edging, an edge hole), a door with a panel and a
// knob, a drawer whose slide hardware carries a plate. The project is the current one.
class ReportDatabaseTest : public ::testing::Test, public IModelEnvironment
{
protected:
    void SetUp() override;
    void TearDown() override;

    int currentUnits() const override;
    const IMaterial* getTexture(int materialId) const override;

    // The project (the fixture's own when null) with the fixture's customer.
    bool save(CProject* project = nullptr);
    QVariant stored(const QString& sql) const;
    // Every row of the query, each as its column values joined by "|".
    static QStringList rows(QSqlQuery& query);

    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<CCustomerInfo> m_customer;
    std::unique_ptr<CProject> m_project;
    std::map<int, std::unique_ptr<IMaterial>> m_materials;
    CAssembly* m_cabinet = nullptr;
    CBoard* m_side = nullptr;
    CBoard* m_panel = nullptr;
    CBoard* m_plate = nullptr;
};

// The outline of a board as a width by length rectangle.
void setOutline(CBoard& board, double a, double b);

} // namespace reporting_test
