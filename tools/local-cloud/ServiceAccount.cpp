#include "ServiceAccount.h"

#include "ServiceRequest.h"

#include "settings/DeploymentSettings.h"

bool ServiceAccount::isCarriedBy(const ServiceRequest &request, const FormLayout &layout) const
{
    const QString name = request.text("pp2").mid(FormLayout::Pp2FillerLength);
    const int headLength = FormLayout::Pp4HeadLength - (name.size() < 2 ? 1 : 0);
    return request.text("pp1").mid(layout.pp1Places.first(), 1) == layout.marker && hasName(name)
           && request.text("pp4").mid(headLength) == password;
}
