#pragma once

#include "IDatabase.h"
#include "Repositories/TextureImageRow.h"

#include <vector>

namespace dal
{
// Picture rows are only read and inserted, never updated in place or deleted here.
class TextureImageRepository
{
public:
    explicit TextureImageRepository(IDatabase& database);

    bool getAll(std::vector<TextureImageRow>& rows);
    bool getAll(IDatabase& database, std::vector<TextureImageRow>& rows);
    bool getById(IDatabase& database, int id, TextureImageRow& row);
    bool insert(TextureImageRow& row);
    bool insert(IDatabase& database, TextureImageRow& row);

private:
    IDatabase& m_database;
};
} // namespace dal
