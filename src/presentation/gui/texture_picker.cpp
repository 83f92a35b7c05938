// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "widgets/ImageControl.h"

void TPathFindingMainForm::TextureImageClick(TextureKind kind, int number) {
    (kind == TextureKind::Wall ? PendingWallTexture : PendingPathwayTexture) = number;
    Preview(kind)->SetPicture(CatalogueImages(kind)[number - 1]->Picture());
}

void TPathFindingMainForm::TexturesOKButtonClick() {
    WallTextureIndex = PendingWallTexture;
    PathwayTextureIndex = PendingPathwayTexture;
    ApplyTextures();
    DrawMaze();
}

void TPathFindingMainForm::ApplyTextures() {
    WallTexture = WallImages[CatalogueNumber(WallTextureIndex) - 1]->Picture();
    PathwayTexture = PathwayImages[CatalogueNumber(PathwayTextureIndex) - 1]->Picture();
}
