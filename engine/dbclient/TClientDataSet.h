#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dbclient/Dataset.h"

namespace audesp::db {

// The program's client dataset: a Dataset with the suite's defaults.
//
// - On every new row (after onNewRecord): a NULL field DB gets the entity's database number, and a
//   NULL key field (the first field whose upper-case name begins with "PK_", other than "PK_AD_REQ"
//   and "PK_ORIGEM") gets -(R + 1), R a pseudo-random integer from 0 to 9999. Errors of these
//   defaults are swallowed.
// - Before opening: a command parameter named DB (set in params() or written ":DB" in the command
//   text) gets the entity's database number.
// - With the developer "design" switch on: before a post, the required fields left empty are listed
//   through `showRequiredFields` (the post goes on).
//
// The entity context (the entity's database number, the switch) comes in as functions, so this class
// knows nothing of where they are kept. Without a database number function no DB default is set.
class TClientDataSet : public Dataset {
public:
    struct Context {
        std::function<int()> databaseNumber;
        std::function<bool()> designMode;
        std::function<void(const std::string&)> showRequiredFields;
    };

    explicit TClientDataSet(std::string nome = {}, Context contexto = {});

    void setContext(Context contexto) { contexto_ = std::move(contexto); }
    // The required fields (also NOT NULL columns) of the active record that are still NULL.
    std::vector<std::string> emptyRequiredFields() const;

protected:
    void doBeforeOpen() override;
    void doOnNewRecord() override;
    void doBeforePost() override;

private:
    bool commandUsesDbParameter() const;
    void listEmptyRequiredFields();

    Context contexto_;
    std::minstd_rand aleatorio_;
};

}  // namespace audesp::db
