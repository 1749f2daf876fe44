// "gacha/bannerList": the gachas the selection popup shows as banners.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/menu_answers.h"

namespace localserver {
namespace {

void GachaBannerList(Call& call) {
    AnswerFromMenuFixture(call, "gachaBannerList");
}

const RegisterHandler registered("gacha/bannerList", Session::Needed, &GachaBannerList);

}  // namespace
}  // namespace localserver
