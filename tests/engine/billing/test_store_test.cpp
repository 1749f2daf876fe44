/*
 * Drives the test store through its calls and checks what it answers, in which frame, and what it
 * keeps in its ledger file. A receiver object in the scene writes each message, pause and resume
 * into a list of events with its frame number, and the tests compare that list after stepping
 * frames. Scripts set beforehand change the outcome or the timing of a call. Most tests bind the
 * service first, since a purchase made while unbound fails. Restarting means building a new store
 * over the same ledger.
 */
#include "engine/billing/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "billing_receiver.h"
#include "engine/billing/billing_response.h"
#include "engine/billing/json_text.h"
#include "engine/core/scene_object.h"
#include "engine/crypto/base64.h"
#include "engine/storage/files.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using billing_test::BillingReceiver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Name of the scene object that holds the receiver. Answers are addressed by this name, so the
// object created in the fixture and the calls to the store have to agree on it.
constexpr const char* kReceiver = "PurchaseAndroid";

// How a game server checks a store signature: RSA with SHA-1 over the purchase data, against
// the Base64 public key of the store's console.
bool ServerAccepts(const std::string& publicKey, const std::string& data,
                   const std::string& signature) {
    const Bytes der = Base64Decode(publicKey);
    // d2i_PUBKEY moves the pointer it is given past the bytes it has read, so it gets this copy
    // and der is left alone. It returns null for bytes that are no key, which the check of key
    // below turns into a refusal.
    const unsigned char* at = der.data();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PUBKEY(nullptr, &at, static_cast<long>(der.size())), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    const Bytes raw = Base64Decode(signature);
    // The order matters: the key is tested before it is used, and the context is set up before it
    // verifies. EVP_DigestVerify gives 1 for a match, 0 for a mismatch and may give a negative
    // value for other errors, so the result is compared with 1 and not taken as true or false.
    const bool accepted =
        key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), raw.data(), raw.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    // A refused key or signature leaves entries in OpenSSL's error queue for this thread. They are
    // dropped here so that a later call does not find them.
    ERR_clear_error();
    return accepted;
}

// One title holds quotes and the other non-ASCII text, so that the answers built from them show
// both the escaping and the text left as it is.
std::vector<StoreProduct> Catalogue() {
    StoreProduct small{"gem.small", "inapp", "¥120", 120'000'000, "JPY", "Gems \"S\"", "120 gems"};
    StoreProduct large{"gem.large", "inapp", "¥980", 980'000'000, "JPY", "ジェム L", "1000"};
    return {small, large};
}

// Public, so that the cases of a table can drive it.
class TestStoreTest : public ::testing::Test {
public:
    TestStoreTest() {
        SceneObject::Create(kReceiver)->AddComponent<BillingReceiver>(events);
        Restart();
    }

    // A new store over the same ledger file, as after the application restarts.
    void Restart() {
        // The old store is destroyed before the new one reads the ledger, so the two do not
        // overlap. Binding does not carry over: a test that wants answers after a restart has to
        // call Bind again.
        store.reset();
        store = std::make_unique<TestStore>(folder / "ledger");
        store->SetProducts(Catalogue());
    }
    // The bind's answer comes one frame later, hence the step. The list is then cleared, so that a
    // test sees just the events it causes itself.
    void Bind() {
        store->BindService(kReceiver, "onSuccessCreate");
        harness.StepFrames(1);
        events.clear();
    }
    // Sends the request and steps no frame: a purchase that goes through is owned on return, while
    // its answer still has to be waited for.
    void Buy(std::string_view product, std::string_view payload = "payload") {
        store->GetBuyIntent(product, payload, kReceiver, "onSuccessGetBuyIntent",
                            "onCancelGetBuyIntent", "onFailGetBuyIntent");
    }
    void Consume(std::string_view token) {
        store->ConsumePurchase(token, kReceiver, "onSuccessConsumePurchase",
                               "onFailConsumePurchase");
    }
    void GetPurchases() {
        store->GetPurchases(kReceiver, "onSuccessGetPurchases", "onFailGetPurchases");
    }
    void GetDetails(const std::vector<std::string>& ids) {
        store->GetSkuDetails(ids, kReceiver, "onSuccessGetSkuDetails", "onFailGetSkuDetails");
    }
    // The frame number as the receiver writes it, moved by an offset. At frame 10, Frame(1) is
    // "11", the next frame, and Frame(-2) is "8", two frames back.
    std::string Frame(int offset = 0) const { return std::to_string(Time::FrameCount() + offset); }
    // The success answer for a purchase, without the frame number. The purchase data is itself
    // JSON text and goes in as a string, so its quotes are escaped once more.
    static std::string BuyAnswer(const StorePurchase& p) {
        return "onSuccessGetBuyIntent {\"INAPP_PURCHASE_DATA\":" + JsonString(p.data) +
               ",\"INAPP_DATA_SIGNATURE\":" + JsonString(p.signature) + "}";
    }

    storage_test::TempFolder folder;
    testing::Harness harness;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the harness and the folder with the ledger still
    // exist.
    std::unique_ptr<TestStore> store;
};

TEST_F(TestStoreTest, TheBindAnswersInTheNextFrameUnderTheNameGiven) {
    EXPECT_EQ(store->GetIsBillingSupportedResponse(), billing_response::kLogicError);
    // Taken before the step, so it names the frame in which the answer is due and not the one of
    // the call.
    std::string next = Frame(1);
    store->BindService(kReceiver, "onBound");
    EXPECT_THAT(events, IsEmpty());
    harness.StepFrames(1);
    EXPECT_THAT(events, ElementsAre(next + " onBound "));
    EXPECT_EQ(store->GetIsBillingSupportedResponse(), billing_response::kOk);

    // The response set here shows while the service is bound; after the unbind the store reports a
    // logic error again.
    store->SetBillingSupportedResponse(billing_response::kBillingUnavailable);
    EXPECT_EQ(store->GetIsBillingSupportedResponse(), billing_response::kBillingUnavailable);
    store->UnBindService();
    EXPECT_EQ(store->GetIsBillingSupportedResponse(), billing_response::kLogicError);
}

TEST_F(TestStoreTest, ProductDetailsListTheKnownProductsAmongTheIds) {
    Bind();
    // Four ids give two products: the unknown one is left out and the repeated one is listed once.
    // They come in the order of the ids, large before small, not in that of the catalogue.
    GetDetails({"gem.large", "gem.unknown", "gem.small", "gem.large"});
    GetDetails({"gem.unknown"});
    harness.StepFrames(1);
    std::string large =
        "{\"productId\":\"gem.large\",\"type\":\"inapp\",\"price\":\"¥980\","
        "\"price_amount_micros\":980000000,\"price_currency_code\":\"JPY\","
        "\"title\":\"ジェム L\",\"description\":\"1000\"}";
    std::string small =
        "{\"productId\":\"gem.small\",\"type\":\"inapp\",\"price\":\"¥120\","
        "\"price_amount_micros\":120000000,\"price_currency_code\":\"JPY\","
        "\"title\":\"Gems \\\"S\\\"\",\"description\":\"120 gems\"}";
    // Each product is a JSON object wrapped in a JSON string inside the list. When no id is known
    // the call still succeeds, with an empty list.
    EXPECT_THAT(events, ElementsAre(Frame() + " onSuccessGetSkuDetails {\"DETAILS_LIST\":[" +
                                        JsonString(large) + "," + JsonString(small) + "]}",
                                    Frame() + " onSuccessGetSkuDetails {\"DETAILS_LIST\":[]}"));
    EXPECT_EQ(store->CallCount(StoreCall::GetSkuDetails), 2);
}

TEST_F(TestStoreTest, APurchaseIsSignedAndOwnedUntilConsumed) {
    Bind();
    // Sets the wall clock so that the purchase time in the signed data is a known number.
    harness.GetClock().SetWallUnixMilliseconds(1'700'000'123'456);
    Buy("gem.small", "payload-1");
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    // Kept as a copy, because the purchase leaves the store when it is consumed below and its
    // token and data are still compared afterwards.
    StorePurchase first = store->OwnedPurchases()[0];
    harness.StepFrames(1);
    EXPECT_THAT(events, ElementsAre(Frame() + " " + BuyAnswer(first)));

    EXPECT_EQ(first.productId, "gem.small");
    EXPECT_EQ(first.purchaseToken.size(), 32u);
    EXPECT_THAT(first.data, HasSubstr("\"orderId\":\"TEST.00000001\""));
    EXPECT_THAT(first.data, HasSubstr("\"productId\":\"gem.small\""));
    EXPECT_THAT(first.data, HasSubstr("\"purchaseTime\":1700000123456"));
    EXPECT_THAT(first.data, HasSubstr("\"developerPayload\":\"payload-1\""));
    EXPECT_THAT(first.data, HasSubstr("\"purchaseToken\":\"" + first.purchaseToken + "\""));
    EXPECT_TRUE(store->Verify(first.data, first.signature));
    std::string forged = first.data;
    // Both product ids are nine characters long, so the forged data differs from the signed data
    // in the product alone and not in its length or layout.
    forged.replace(forged.find("gem.small"), 9, "gem.large");
    EXPECT_FALSE(store->Verify(forged, first.signature));
    // A game server needs only the public key, as with the real store.
    EXPECT_TRUE(ServerAccepts(store->PublicKeyBase64(), first.data, first.signature));
    EXPECT_FALSE(ServerAccepts(store->PublicKeyBase64(), forged, first.signature));

    // Owned: the product cannot be bought again until its purchase is consumed.
    events.clear();
    // Both calls are made in one frame and answered in the order they were made. The purchase is
    // judged while the product is still owned, so it fails with 7 even though the consumption
    // after it succeeds.
    Buy("gem.small");
    Consume(first.purchaseToken);
    harness.StepFrames(1);
    EXPECT_THAT(events, ElementsAre(Frame() + " onFailGetBuyIntent 7",
                                    Frame() + " onSuccessConsumePurchase "));
    EXPECT_THAT(store->OwnedPurchases(), IsEmpty());

    Buy("gem.small");
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    StorePurchase second = store->OwnedPurchases()[0];
    EXPECT_NE(second.purchaseToken, first.purchaseToken);
    // This is the third call to Buy but the second order: the refused attempt used up no order
    // number.
    EXPECT_THAT(second.data, HasSubstr("\"orderId\":\"TEST.00000002\""));
}

TEST_F(TestStoreTest, EachFailureAnswersWithItsCode) {
    // A row of the table: act makes one failing call, answer is the one event expected after it
    // without its frame number, and ownedAfter counts the purchases left, 0 unless given.
    struct Case {
        std::string label;
        std::function<void(TestStoreTest&)> act;
        std::string answer;
        std::size_t ownedAfter = 0;
    };
    const std::vector<Case> cases = {
        {"the player cancels",
         [](TestStoreTest& t) {
             // A script has to be set before the call it is meant for.
             t.store->Script(StoreCall::GetBuyIntent, StoreAnswer::Cancel());
             t.Buy("gem.small");
         },
         "onCancelGetBuyIntent 1"},
        {"the purchase fails",
         [](TestStoreTest& t) {
             t.store->Script(StoreCall::GetBuyIntent, StoreAnswer::Fail(6));
             t.Buy("gem.small");
         },
         "onFailGetBuyIntent 6"},
        {"an unknown product", [](TestStoreTest& t) { t.Buy("gem.unknown"); },
         "onFailGetBuyIntent 4"},
        {"already owned",
         [](TestStoreTest& t) {
             t.Buy("gem.small");
             // The first purchase succeeds and is answered here; its event is cleared so that the
             // refusal of the second is the one left to compare.
             t.harness.StepFrames(1);
             t.events.clear();
             t.Buy("gem.small");
         },
         "onFailGetBuyIntent 7", 1},
        {"consuming what is not owned", [](TestStoreTest& t) { t.Consume("nothing"); },
         "onFailConsumePurchase 8"},
        {"a failed consumption",
         [](TestStoreTest& t) {
             t.Buy("gem.small");
             t.harness.StepFrames(1);
             t.events.clear();
             t.store->Script(StoreCall::ConsumePurchase, StoreAnswer::Fail(6));
             // The token is the right one, so the failure comes from the script alone, and the
             // purchase stays owned.
             t.Consume(t.store->OwnedPurchases()[0].purchaseToken);
         },
         "onFailConsumePurchase 6", 1},
        {"product details fail",
         [](TestStoreTest& t) {
             t.store->Script(StoreCall::GetSkuDetails, StoreAnswer::Fail(3));
             t.GetDetails({"gem.small"});
         },
         "onFailGetSkuDetails 3"},
        {"the owned list fails",
         [](TestStoreTest& t) {
             t.store->Script(StoreCall::GetPurchases, StoreAnswer::Fail(2));
             t.GetPurchases();
         },
         "onFailGetPurchases 2"},
        {"a call before the bind",
         [](TestStoreTest& t) {
             // The loop below has already bound the store, so the case undoes that to get an
             // unbound one.
             t.store->UnBindService();
             t.Buy("gem.small");
         },
         "onFailGetBuyIntent -1"},
    };
    for (const Case& c : cases) {
        // Each case starts with no ledger. Otherwise the purchase left by the "already owned" case
        // would still be there for the next one, which expects 0 owned and would count 1.
        DeleteFile(folder / "ledger");
        Restart();
        Bind();
        c.act(*this);
        harness.StepFrames(1);
        // The match is for exactly one event, so a second answer to the same call would fail the
        // case too.
        EXPECT_THAT(events, ElementsAre(Frame() + " " + c.answer)) << c.label;
        EXPECT_EQ(store->OwnedPurchases().size(), c.ownedAfter) << c.label;
    }
}

TEST_F(TestStoreTest, ASilentCallNeverAnswersAndDoesNothing) {
    Bind();
    store->Script(StoreCall::GetBuyIntent, StoreAnswer::Silent());
    // Unlike an answer that is held back, a silent one also bills nothing: the list of owned
    // purchases stays empty.
    Buy("gem.small");
    harness.StepFrames(120);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(store->OwnedPurchases(), IsEmpty());

    // The next call is unscripted again.
    Buy("gem.small");
    harness.StepFrames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], HasSubstr("onSuccessGetBuyIntent"));
}

TEST_F(TestStoreTest, ASilentBindLeavesTheServiceUnbound) {
    store->Script(StoreCall::BindService, StoreAnswer::Silent());
    // Binds directly and not through the helper, which would clear the events before they could be
    // checked.
    store->BindService(kReceiver, "onSuccessCreate");
    harness.StepFrames(60);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(store->GetIsBillingSupportedResponse(), billing_response::kLogicError);
}

TEST_F(TestStoreTest, ScriptsChooseTheFrameOfEachAnswer) {
    store->Script(StoreCall::BindService, StoreAnswer::Normal().InFrames(4));
    // Asked in frame n, the answer is due in n + 4: three steps bring nothing and the fourth
    // delivers it.
    std::string bindFrame = Frame(4);
    store->BindService(kReceiver, "onSuccessCreate");
    harness.StepFrames(3);
    EXPECT_THAT(events, IsEmpty());
    harness.StepFrames(1);
    EXPECT_THAT(events, ElementsAre(bindFrame + " onSuccessCreate "));

    events.clear();
    store->Script(StoreCall::GetPurchases, StoreAnswer::Normal().InFrames(3));
    store->Script(StoreCall::ConsumePurchase, StoreAnswer::Normal().InFrames(2));
    // The frame due decides the order, not the order of the calls. Asked in frame n, the purchases
    // are due in n + 3 and the consumption in n + 2, which is Frame(-1) after three steps. The
    // normal script changes the timing alone: consuming an unknown token still fails with 8.
    GetPurchases();
    Consume("nothing");
    harness.StepFrames(3);
    EXPECT_THAT(events, ElementsAre(Frame(-1) + " onFailConsumePurchase 8",
                                    Frame() + " onSuccessGetPurchases "
                                              "{\"INAPP_PURCHASE_ITEM_LIST\":[],"
                                              "\"INAPP_PURCHASE_DATA_LIST\":[],"
                                              "\"INAPP_DATA_SIGNATURE_LIST\":[]}"));
}

// A consumption under way leaves the purchase owned until its answer, as at a store, so a
// read of the purchases meanwhile still finds it.
TEST_F(TestStoreTest, AConsumptionHeldLeavesThePurchaseOwnedUntilItsAnswer) {
    Bind();
    Buy("gem.large");
    harness.StepFrames(1);
    const std::string token = store->OwnedPurchases().at(0).purchaseToken;
    store->Script(StoreCall::ConsumePurchase, StoreAnswer::Normal().AfterResume());
    events.clear();
    Consume(token);
    // Without a pause and resume the answer stays held, however many frames pass; five are tried
    // here.
    harness.StepFrames(5);
    EXPECT_EQ(store->OwnedPurchases().size(), 1u);
    harness.GetRuntime().SetApplicationPaused(true);
    harness.StepFrames(1);
    harness.GetRuntime().SetApplicationPaused(false);
    harness.StepFrames(3);
    // The list also holds the pause and the resume, so the check looks for the answer among the
    // events and leaves its frame open.
    EXPECT_THAT(events, ::testing::Contains(HasSubstr("onSuccessConsumePurchase")));
    EXPECT_TRUE(store->OwnedPurchases().empty());
}

TEST_F(TestStoreTest, AnAnswerHeldForTheResumeComesAfterIt) {
    Bind();
    // The answer is due two frames after the resume, and the frames before it do not count.
    store->Script(StoreCall::GetBuyIntent, StoreAnswer::Normal().AfterResume(2));
    Buy("gem.small");
    // The store billed at once; only its answer waits.
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    harness.StepFrames(5);
    harness.GetRuntime().SetApplicationPaused(true);
    harness.StepFrames(3);
    // The pause is delivered in the first of the three steps, which now lies two frames back. The
    // text is built here because the same offset would name another frame after further steps.
    std::string pauseFrame = Frame(-2);
    EXPECT_THAT(events, ElementsAre(pauseFrame + " pause"));

    harness.GetRuntime().SetApplicationPaused(false);
    harness.StepFrames(3);
    // The resume arrives in the first of the last three steps and the answer in the third: with
    // the resume in frame n, the answer comes in n + 2.
    EXPECT_THAT(events, ElementsAre(pauseFrame + " pause", Frame(-2) + " resume",
                                    Frame() + " " + BuyAnswer(store->OwnedPurchases()[0])));
}

// The game takes a resume with no answer yet as a cancel; the store's answer may come in the
// frame of the resume, after it, and is still the purchase's real outcome.
TEST_F(TestStoreTest, AResumeBeforeTheAnswerIsNoCancel) {
    Bind();
    // A pause and resume before the purchase do not release its answer.
    harness.GetRuntime().SetApplicationPaused(true);
    // This resume comes before the script and the purchase. If it counted for them, the answer
    // would arrive during the ten frames below, where none is expected.
    harness.GetRuntime().SetApplicationPaused(false);
    harness.StepFrames(1);
    events.clear();

    // Zero frames after the resume means the same frame, but behind the resume in the list of
    // events.
    store->Script(StoreCall::GetBuyIntent, StoreAnswer::Normal().AfterResume(0));
    Buy("gem.small");
    harness.StepFrames(10);
    EXPECT_THAT(events, IsEmpty());

    harness.GetRuntime().SetApplicationPaused(true);
    harness.StepFrames(1);
    harness.GetRuntime().SetApplicationPaused(false);
    harness.StepFrames(1);
    // The resume and the answer share a frame number, so their order in the list is what shows
    // that the resume came first.
    EXPECT_THAT(events, ElementsAre(Frame(-1) + " pause", Frame() + " resume",
                                    Frame() + " " + BuyAnswer(store->OwnedPurchases()[0])));
}

TEST_F(TestStoreTest, APurchaseNotConsumedSurvivesARestart) {
    Bind();
    Buy("gem.large", "before restart");
    harness.StepFrames(1);
    // A copy that outlives the store, to compare with what the next store reads from the ledger.
    StorePurchase bought = store->OwnedPurchases().at(0);

    Restart();
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_EQ(store->OwnedPurchases()[0].data, bought.data);
    EXPECT_EQ(store->OwnedPurchases()[0].signature, bought.signature);
    EXPECT_TRUE(store->Verify(bought.data, bought.signature));  // the key survived too

    Bind();
    GetPurchases();
    harness.StepFrames(1);
    // The three lists run in parallel: the entries at one position are the product id, the data
    // and the signature of the same purchase.
    EXPECT_THAT(events, ElementsAre(Frame() + " onSuccessGetPurchases " +
                                    "{\"INAPP_PURCHASE_ITEM_LIST\":[\"gem.large\"]," +
                                    "\"INAPP_PURCHASE_DATA_LIST\":[" + JsonString(bought.data) +
                                    "],\"INAPP_DATA_SIGNATURE_LIST\":[" +
                                    JsonString(bought.signature) + "]}"));

    // Order ids go on from where they were.
    Consume(bought.purchaseToken);
    harness.StepFrames(1);
    Buy("gem.large");
    EXPECT_THAT(store->OwnedPurchases().at(0).data, HasSubstr("TEST.00000002"));
    // The ledger has to show the consumption as well as the new purchase: one purchase is left,
    // and its token is not the consumed one.
    Restart();
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_NE(store->OwnedPurchases()[0].purchaseToken, bought.purchaseToken);
}

// A server is given the key before the store bills anything (scripts/run-game asks for it
// first): the key handed out is the one the store signs with after a restart.
TEST_F(TestStoreTest, TheKeyHandedOutIsKeptBeforeAnyPurchase) {
    // Asking for the key is enough to get it saved; nothing has been bought when the store is
    // replaced.
    const std::string handedOut = store->PublicKeyBase64();
    Restart();
    EXPECT_EQ(store->PublicKeyBase64(), handedOut);
    Bind();
    Buy("gem.large");
    harness.StepFrames(1);
    const StorePurchase& bought = store->OwnedPurchases().at(0);
    // Another store reads the same ledger and checks the signature, which succeeds only if the
    // saved key belongs to the one that signed.
    EXPECT_TRUE(TestStore(folder / "ledger").Verify(bought.data, bought.signature));
}

TEST_F(TestStoreTest, AnUnusableLedgerStartsEmptyAndIsReplaced) {
    // A sound key line, to damage what is around it.
    Bind();
    Buy("gem.small");
    const std::string saved = ReadAllText(folder / "ledger").value_or("");
    // The search includes the line break before the key, and the 1 added skips it. If nothing is
    // found, npos + 1 wraps to 0 and the first line, or nothing, is taken instead; the length
    // check below stops the test then.
    const std::size_t keyAt = saved.find("\nkey ") + 1;
    // The count runs to the line break and includes it, so the key line can be put into the
    // ledgers below as a whole line.
    const std::string keyLine = saved.substr(keyAt, saved.find('\n', keyAt) + 1 - keyAt);
    ASSERT_GT(keyLine.size(), 100u);

    // The ledgers are damaged further and further in: the header, then the key, then what follows
    // it. The last two carry the sound key line, so they are refused for their orders or purchase
    // line.
    const std::vector<std::string> ledgers = {
        "garbage",
        // The first form, signed with a key no server could check.
        "zavel test store ledger 1\nkey " + std::string(43, 'A') + "=\n",
        "zavel test store ledger 2\nkey !!!\n",
        "zavel test store ledger 2\nkey AAAA\n",  // Base64, but no key
        "zavel test store ledger 2\norders 1\n",
        "zavel test store ledger 2\n" + keyLine + "orders x\n",
        "zavel test store ledger 2\n" + keyLine + "purchase Z2Vt tok e30= bad-signature\n",
    };
    for (const std::string& text : ledgers) {
        WriteAllText(folder / "ledger", text);
        // Clears the errors of the ledgers before this one, so that exactly one entry has to come
        // from this restart.
        harness.ClearLogs();
        Restart();
        EXPECT_THAT(store->OwnedPurchases(), IsEmpty()) << text;
        ASSERT_EQ(harness.LogsOfType(LogType::Error).size(), 1u) << text;
        EXPECT_THAT(harness.LogsOfType(LogType::Error)[0].condition, HasSubstr("unusable"));
    }
    // The store goes on from the last damaged ledger: a purchase is written over it and found
    // again after a restart.
    Bind();
    Buy("gem.small");
    Restart();
    EXPECT_EQ(store->OwnedPurchases().size(), 1u);
}

TEST_F(TestStoreTest, ScriptsThatCannotHappenAreRefused) {
    // A cancel belongs to a purchase, not to a consumption. A bind is given a single method name,
    // so it has none to report a failure under.
    EXPECT_THROW(store->Script(StoreCall::ConsumePurchase, StoreAnswer::Cancel()),
                 std::invalid_argument);
    EXPECT_THROW(store->Script(StoreCall::BindService, StoreAnswer::Fail(6)),
                 std::invalid_argument);
    // An answer comes in the next frame at the earliest, so 0 frames is refused. Counted from a
    // resume, 0 is accepted, as the resume itself comes later than the call.
    EXPECT_THROW(store->Script(StoreCall::GetPurchases, StoreAnswer::Normal().InFrames(0)),
                 std::invalid_argument);
    EXPECT_NO_THROW(store->Script(StoreCall::GetPurchases, StoreAnswer::Normal().AfterResume(0)));
}

TEST_F(TestStoreTest, AnswersForAReceiverThatIsGoneAreDroppedWithAWarning) {
    Bind();
    // The object is gone before the call is made. The store still takes the call, and the missing
    // receiver shows when the answer is delivered.
    SceneObject::Destroy(harness.Find(kReceiver));
    harness.StepFrames(1);
    GetPurchases();
    harness.StepFrames(1);
    EXPECT_THAT(events, IsEmpty());
    ASSERT_EQ(harness.LogsOfType(LogType::Warning).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Warning)[0].condition,
                HasSubstr("no active object 'PurchaseAndroid'"));
}

}  // namespace
}  // namespace engine
