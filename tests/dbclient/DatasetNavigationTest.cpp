/*
 * Exercises the cursor, the editing states, the event hooks and the change log of a Dataset held
 * in memory. The tests start from five rows with CODIGO 1 to 5 and SALDO alternating between 10
 * and -5. Edits go through a buffer that post writes and cancel drops, and the checks read the
 * cursor, the state or the walked order to see where a call left the dataset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dbclient/Dataset.h"
#include "support/DatasetTestSupport.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

namespace {

class DatasetNav : public testing::Test {
protected:
    void SetUp() override
    {
        defineContas(ds);
        for (int i = 1; i <= 5; ++i) {
            std::string nome = "N";
            nome += std::to_string(i);
            addConta(ds, i, nome, i % 2 ? "10" : "-5");
        }
    }
    Dataset ds{"CdsConta"};
};

// Records notifications as text in the order received. Positions are zero-based, unlike recNo: a
// move from the first row to the second arrives as move1.
struct Gravador : DatasetObserver {
    std::vector<std::string> eventos;
    void rowChanged(int p) override { eventos.push_back("row" + std::to_string(p)); }
    void dataReset() override { eventos.push_back("reset"); }
    void currentRowMoved(int p) override { eventos.push_back("move" + std::to_string(p)); }
};

}  // namespace

TEST_F(DatasetNav, WalksForwardAndBackWithEofBofAndRecNo)
{
    EXPECT_EQ(walk(ds, "CODIGO"), "1,2,3,4,5");
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 5);
    std::string volta;
    // bof becomes true only when prior is called on the first row, not on arriving there, so the
    // loop still reads row 1.
    for (ds.last(); !ds.bof(); ds.prior()) volta += ds.field("CODIGO").asText();
    EXPECT_EQ(volta, "54321");
    ds.setRecNo(3);
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 3);
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST_F(DatasetNav, EmptyDatasetIsEofAndBofAndReadsNull)
{
    ds.emptyDataSet();
    EXPECT_TRUE(ds.isEmpty());
    ds.first();
    EXPECT_TRUE(ds.eof() && ds.bof());
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(ds.field("NOME").asText(), "");
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_THROW(ds.remove(), DbError);
}

TEST_F(DatasetNav, FilterNarrowsCountNavigationAndRecNo)
{
    ds.setFilterText("SALDO > 0");
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(walk(ds, "CODIGO"), "1,3,5");
    ds.last();
    // recNo counts within the filtered view: the last row is number 3, although its CODIGO is 5.
    EXPECT_EQ(ds.recNo(), ds.recordCount());
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(std::string(erroDe([&] { ds.setFilterText("BALCO = '0'"); }).what()),
              "CdsConta: Field 'BALCO' not found");  // refused, the old filter stays
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(DatasetNav, EditingAFilteredRowOutOfTheFilterDropsItFromTheView)
{
    ds.setFilterText("SALDO > 0");
    ds.setFiltered(true);
    ds.first();
    ds.edit();
    // Row 1 stops meeting SALDO > 0 once posted; row 9 below joins the view because its SALDO is
    // 1.
    ds.field("SALDO").setText("-1");
    ds.post();
    EXPECT_EQ(walk(ds, "CODIGO"), "3,5");
    ds.append();
    ds.field("CODIGO").setInteger(9);
    ds.field("SALDO").setText("1");
    ds.post();
    EXPECT_EQ(walk(ds, "CODIGO"), "3,5,9");
}

TEST_F(DatasetNav, InsertGoesBeforeTheCurrentRowAppendAtTheEnd)
{
    ds.setRecNo(2);
    // The new row takes position 2, pushes the old one to 3 and stays current after post.
    ds.insert();
    ds.field("CODIGO").setInteger(20);
    ds.post();
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 20);
    EXPECT_EQ(ds.recNo(), 2);
    ds.first();
    ds.insert();
    ds.field("CODIGO").setInteger(10);
    ds.post();
    addConta(ds, 60, "fim");
    EXPECT_EQ(walk(ds, "CODIGO"), "10,1,20,2,3,4,5,60");
}

TEST_F(DatasetNav, ManyInsertsAtOnePlaceKeepTheirOrder)
{
    // Enough inserts between two rows to use up the room between their positions.
    ds.setRecNo(2);
    // The cursor stays on the row just posted, so each insert lands before the previous one and
    // the codes come out from 139 down to 100.
    for (int i = 0; i < 40; ++i) {
        ds.insert();
        ds.field("CODIGO").setInteger(100 + i);
        ds.post();
    }
    std::string esperado = "1";
    for (int i = 39; i >= 0; --i) {
        esperado += ',';
        esperado += std::to_string(100 + i);
    }
    EXPECT_EQ(walk(ds, "CODIGO"), esperado + ",2,3,4,5");
}

TEST_F(DatasetNav, CancelDropsTheBufferAndDeleteMovesToTheNextRow)
{
    ds.setRecNo(2);
    ds.edit();
    ds.field("NOME").setText("mudado");
    ds.cancel();
    EXPECT_EQ(ds.field("NOME").asText(), "N2");
    ds.append();
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 5);
    ds.setRecNo(2);
    ds.remove();
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 3);
    // Deleting the last row, 5, leaves no next one, so the cursor falls back to 4.
    ds.last();
    ds.remove();
    EXPECT_EQ(ds.field("CODIGO").asInteger(), 4);
    EXPECT_EQ(walk(ds, "CODIGO"), "1,3,4");
}

TEST_F(DatasetNav, NavigationPostsAPendingEdit)
{
    ds.first();
    ds.edit();
    ds.field("NOME").setText("X");
    ds.next();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    ds.first();
    EXPECT_EQ(ds.field("NOME").asText(), "X");
}

TEST_F(DatasetNav, EventsRunInOrderAndAbortStopsSilently)
{
    std::vector<std::string> ev;
    ds.beforeInsert = [&](Dataset&) { ev.push_back("beforeInsert"); };
    ds.onNewRecord = [&](Dataset& d) {
        ev.push_back("onNewRecord");
        d.field("NOME").setText("novo");
    };
    ds.afterInsert = [&](Dataset&) { ev.push_back("afterInsert"); };
    ds.beforePost = [&](Dataset&) { ev.push_back("beforePost"); };
    ds.afterPost = [&](Dataset&) { ev.push_back("afterPost"); };
    ds.append();
    EXPECT_FALSE(ds.modified());  // defaults of onNewRecord do not count as a change
    ds.field("CODIGO").setInteger(7);
    ds.post();
    EXPECT_EQ(ev, (std::vector<std::string>{"beforeInsert", "onNewRecord", "afterInsert", "beforePost", "afterPost"}));
    EXPECT_EQ(ds.field("NOME").asText(), "novo");

    // DatasetAbort thrown from a before event cancels the operation without reaching the caller:
    // the count stays at 6, the five rows plus the one posted above.
    ds.beforeDelete = [](Dataset&) { throw DatasetAbort{}; };
    ds.remove();
    EXPECT_EQ(ds.recordCount(), 6);
    ds.beforeInsert = [](Dataset&) { throw DatasetAbort{}; };
    ds.append();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
}

TEST_F(DatasetNav, OnPostErrorCanDropTheFailureSilently)
{
    ds.append();
    std::string visto;
    ds.onPostError = [&](Dataset&, const std::exception& e) {
        visto = e.what();
        return PostErrorAction::Abort;
    };
    // CODIGO was never filled, so post fails. The Abort answer swallows the exception but leaves
    // the dataset in Insert, with the row still not posted.
    EXPECT_NO_THROW(ds.post());
    EXPECT_EQ(visto, "Campo 'CODIGO' deve ter um valor");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
}

TEST_F(DatasetNav, CloseTwiceIsHarmlessAndOperationsOnAClosedDatasetFail)
{
    ds.close();
    EXPECT_NO_THROW(ds.close());
    EXPECT_FALSE(ds.active());
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_THROW(ds.first(), DbError);
    EXPECT_THROW(ds.append(), DbError);
}

TEST_F(DatasetNav, ControlsGuardSilencesObserversThenResetsOnce)
{
    Gravador g;
    ds.addObserver(&g);
    {
        auto guarda = ds.disableControls();
        ds.first();
        ds.edit();
        ds.field("NOME").setText("Y");
        ds.post();
        {
            // Releasing an inner guard must not wake the observers while the outer one is still
            // held.
            auto dentro = ds.disableControls();
        }
        EXPECT_TRUE(g.eventos.empty());
    }
    EXPECT_EQ(g.eventos, std::vector<std::string>{"reset"});
    g.eventos.clear();
    ds.next();
    EXPECT_EQ(g.eventos, std::vector<std::string>{"move1"});
    // The fixture's dataset outlives g, a local of this test, so the observer pointer has to be
    // removed before g goes away.
    ds.removeObserver(&g);
}

TEST_F(DatasetNav, ChangeLogCountsRowsAndCancelUpdatesRestoresThem)
{
    // The fixture's own appends are still pending here; merging them makes the five rows the
    // baseline for changeCount and cancelUpdates.
    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);
    ds.setRecNo(1);
    ds.edit();
    ds.field("NOME").setText("E1");
    ds.post();
    ds.edit();
    ds.field("NOME").setText("E2");
    ds.post();
    ds.setRecNo(2);
    ds.remove();
    addConta(ds, 8, "novo");
    addConta(ds, 9, "novo e apagado");
    // Removes row 9, current after its append. Inserted and deleted within the same log, it counts
    // for nothing, and the two edits of row 1 count once.
    ds.remove();
    EXPECT_EQ(ds.changeCount(), 3);  // one modified, one deleted, one inserted
    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(walk(ds, "NOME"), "N1,N2,N3,N4,N5");
}
