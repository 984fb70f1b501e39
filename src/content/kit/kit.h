// The UI kit, from which every popup and page is built. Include this one header.
//
//   void BuildOffer(Object& root) {
//     auto& popup = root.Add<Offer>();
//     auto panel = kit::Panel(root, {600, 720}, "Offer");
//     popup.closeButton = kit::CloseButton(panel);
//     auto well = kit::Inset(panel, "Well", {0, 110}, {480, 280});
//     kit::Rays(well, "Rays", {}, 270);
//     popup.icon = kit::Picture(well, "Icon", {}, "item/bomb", 160);
//     popup.tip = kit::Body(panel, "Tip", {0, -90}, {480, 90}, "Blasts all around it").FontSize(28);
//     auto buy = kit::PriceButton(panel, "Buy", {0, -230}, kit::kGreen, "300");
//     popup.buyButton = buy;
//     popup.priceText = buy.label;
//     popup.soldOut = kit::Title(panel, "SoldOut", {0, -230}, {400, 70}, "Sold out").Hidden();
//   }
//
// Nearly every function takes (parent, name, position, ...). Units are those of the 720x1280 layout, y is up, and a
// position runs from the parent's centre to the piece's. Each answers a Piece, which is the parent of further pieces,
// binds to a Ref of its component or its object, and takes chained adjustments.
//
//   piece.h     Piece and its adjustments; the anchors
//   palette.h   colours, the tones of buttons and ribbons, text styles
//   basics.h    Group, Cover, Picture, Plate, Text, Title, Heading, Body, Number, Rays, Glow, Row, Column, Grid, Stage
//   frames.h    Panel, Ribbon, Inset, Card, Pill, Speech, Dim, ScrollArea, ScrollList, ScrollGrid, Viewport
//   controls.h  Button, IconButton, PriceButton, RoundButton, PictureButton, CloseButton, Tappable, Switch, Checkbox,
//               Tab, TextField
//   gauges.h    Counter, Plus, Timer, ItemSlot, Badge, RedDot, ProgressBar
//
// docs/images/kit.png shows them.
#pragma once

#include "content/kit/basics.h"
#include "content/kit/controls.h"
#include "content/kit/frames.h"
#include "content/kit/gauges.h"
#include "engine/scene/template.h"
