-- Edge profiles can be mirrored across either axis.
ALTER TABLE "contouring" ADD COLUMN "contouring_is_flipped_x" INTEGER DEFAULT 0;
ALTER TABLE "contouring" ADD COLUMN "contouring_is_flipped_y" INTEGER DEFAULT 0;
